/*
 * Turns the service's answer into one house ad, loads its image and derives the QR code and the
 * drawable sprites from it. LoadADTextureAysnc gets the bytes through the image cache and gives
 * them to SetPic, which decodes them, sets ADTexture and then runs MergeQRCode. ADSprite and
 * QRCodeSprite read what those steps left, so they are invalid until a load has succeeded.
 * GetReward and LoadADTextureAysnc capture shared_from_this(), so the ad must already be owned by
 * a shared_ptr when they are called.
 */
#include "client/ads/OrvoAdInfo.h"

#include <stdexcept>
#include <utility>

#include "client/ads/AdImageCache.h"
#include "client/ads/AdPicture.h"
#include "client/ads/AdPictures.h"
#include "client/ads/OrvoAds.h"
#include "client/ads/QRCode.h"
#include "engine/core/Log.h"
#include "ui/widgets/CommonTip.h"

namespace GameClient {

std::shared_ptr<OrvoAdInfo> OrvoAdInfo::FromJson(const foundation::JRef<foundation::JToken>& data) {
  if (!data || !data->IsObject()) throw std::invalid_argument("the house ad is not an object");
  auto info = std::make_shared<OrvoAdInfo>();
  info->ID = (*data)["id"]->AsInt();
  // The number is checked before the cast because an enum class takes any int: a 3 would otherwise
  // become an OrvoAdType that is neither Install nor View.
  const std::int32_t type = (*data)["type"]->AsInt();
  if (type != static_cast<int>(OrvoAdType::Install) && type != static_cast<int>(OrvoAdType::View))
    throw std::invalid_argument("the house ad's type " + std::to_string(type) + " is neither 1 nor 2");
  info->ADType = static_cast<OrvoAdType>(type);
  info->ADUrl = (*data)["url"]->AsString();
  info->ImageUrl = (*data)["img"]->AsString();
  info->IsRewarded = (*data)["rewarded"]->OptBool(false);
  info->texturePath = AdImageCache::TexturePath(info->ID);
  return info;
}

foundation::JRef<foundation::JObject> OrvoAdInfo::ToJson() const {
  auto json = foundation::JObject::New();
  json->Add("id", ID);
  json->Add("type", static_cast<int>(ADType));
  json->Add("url", ADUrl);
  json->Add("img", ImageUrl);
  json->Add("rewarded", IsRewarded);
  return json;
}

void OrvoAdInfo::GetReward(std::function<void(bool)> onDone) {
  engine::WebForm form = OrvoAds::BaseForm();
  form.emplace_back("adv_id", std::to_string(ID));
  OrvoAds::RequestAPI(form, OrvoAds::Url(OrvoAds::kGetRewardPath),
                      [self = shared_from_this(), onDone = std::move(onDone)](
                          bool ok, const foundation::JRef<foundation::JToken>& data, const std::string& error) {
                        if (!ok) {
                          ui::CommonTip::Show(error);
                          if (onDone) onDone(false);
                          return;
                        }
                        // RequestAPI catches this throw and calls the same lambda again with ok =
                        // false, so a malformed answer also ends in the tip and onDone(false).
                        if (!data || !data->IsObject()) throw std::invalid_argument("the reward answer is not an object");
                        const bool reward = (*data)["reward"]->AsBool();
                        // Set for a "reward" of false as well, and before onDone, so the callback
                        // already finds the ad marked.
                        self->IsRewarded = true;
                        if (onDone) onDone(reward);
                      });
}

void OrvoAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
  if (ADTexture || ImageUrl.empty()) {
    if (onDone) onDone();
    return;
  }
  // onDone follows a failed load too; whether there is a picture shows only in ADTexture.
  AdImageCache::Load(texturePath, ImageUrl, [self = shared_from_this(), onDone = std::move(onDone)](const AdDownload& download) {
    self->SetPic(download);
    if (onDone) onDone();
  });
}

void OrvoAdInfo::SetPic(const AdDownload& download) {
  std::string error = download.error;
  auto picture = std::make_shared<engine::Image>();
  // Decode runs only when the load brought no error, and must fill error when it returns false,
  // since the next check reads that text alone. Only a cached file that does not decode is
  // forgotten.
  if (error.empty() && !AdPicture::Decode(download.bytes, *picture, error) && download.fromCache)
    AdImageCache::Forget(texturePath, ImageUrl);
  if (!error.empty()) {
    engine::Log::Warning("Download Texture Fail! Error:", error);
    return;
  }
  // ADTexture has to be set before MergeQRCode, which returns at once without it.
  ADTexture = std::move(picture);
  MergeQRCode();
  // Saved only after decoding, so bytes that are no picture never reach the cache from here.
  if (!download.fromCache) AdImageCache::Save(texturePath, ImageUrl, download.bytes);
}

void OrvoAdInfo::MergeQRCode() {
  if (ADUrl.empty() || !ADTexture) return;
  if (!AdImageCache::IsWebAddress(ADUrl)) {
    engine::Log::Warning("the house ad ", ID, " links to something that is not http or https; no QR code is made");
    return;
  }
  engine::Image code = QRCode::Encode(ADUrl);
  if (!code.empty()) QRCodeTexture = std::make_shared<const engine::Image>(std::move(code));
}

engine::Sprite OrvoAdInfo::ADSprite() const {
  if (!ADTexture) return {};
  return AdPictures::Put("OrvoAd/" + std::to_string(ID) + "/" + std::to_string(AdImageCache::StableHash(ImageUrl)), *ADTexture);
}

engine::Sprite OrvoAdInfo::QRCodeSprite() const {
  if (!QRCodeTexture) return {};
  // The "QR" before the hash keeps this name apart from the ad image's, even if both addresses had
  // the same hash.
  return AdPictures::Put("OrvoAd/" + std::to_string(ID) + "/QR" + std::to_string(AdImageCache::StableHash(ADUrl)), *QRCodeTexture);
}

}  // namespace GameClient
