/*
 * Passes network-ad calls to the client's native bridge and runs the house ads beside them. Ready
 * creates the house-ad client in television mode only, so the house-ad methods check for it first.
 * One ad is fetched ahead by Ready and again by CloseOrvoAd; ShowOrvoAd uses the held one or waits
 * for a new fetch. Rectangle ads send their place as text made by GetCornerInfo.
 */
#include "client/ads/AdsModule.h"

#include <charconv>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/ads/OrvoAdDialog.h"
#include "client/ads/OrvoAdInfo.h"
#include "client/ads/OrvoAds.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "ui/widgets/CommonTip.h"
#include "ui/widgets/WaitTip.h"

namespace GameClient {
namespace {

// to_chars writes the shortest text that reads back as the same float, with a point whatever the
// locale. It adds no terminator, so the length comes from the returned pointer.
std::string FloatText(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// A corner as a fraction of the screen, from the bottom-left.
engine::Vec2 Viewport(const engine::RectTransform& rect, engine::Vec2 corner, const engine::Camera* camera) {
  // With neither a camera nor a canvas, the corner is taken as screen pixels already.
  engine::Vec2 screen = corner;
  if (camera)
    screen = camera->WorldToScreenPoint({corner.x, corner.y, 0});
  else if (const engine::UICanvas* canvas = engine::UICanvas::Of(rect.gameObject()))
    screen = canvas->CanvasToScreen(corner);
  return {screen.x / static_cast<float>(engine::Screen::width()), screen.y / static_cast<float>(engine::Screen::height())};
}

}  // namespace

AdsModule::AdsModule(Client& client) : _client(client) {}
AdsModule::~AdsModule() = default;

// Counts as off while there is no configuration.
bool AdsModule::TVMode() const { return _client.Config && _client.Config->TVMode; }

void AdsModule::Init(std::function<void()> cb) {
  // Whatever cb does directly is finished before the host is asked to start its ads.
  if (cb) cb();
  _client.Native->InitAds();
}

void AdsModule::Ready() {
  if (!TVMode()) return;
  _orvoAds = std::make_shared<OrvoAds>();
  // No callback is needed: ShowOrvoAd later looks for the ad in AdInfo.
  _orvoAds->GetAd(nullptr);
}

void AdsModule::ShowBanner(std::string_view placement) { _client.Native->ShowBannerAds(placement); }
void AdsModule::HideBanner() { _client.Native->HideBannerAds(); }

void AdsModule::ShowInter(std::string_view placement, Callback start, Callback finish) {
  _client.Native->ShowInterAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(std::string_view placement) { return _client.Native->IsVideoAdsReady(placement); }

void AdsModule::ShowVideo(std::string_view placement, Callback start, Callback finish) {
  _client.Native->ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowNative(const engine::RectTransform* rect, const engine::Camera* mainCamera, std::string_view placement) {
  if (!rect) {
    engine::Log::Error("[AdModule]:ShowNative Rect is NULL");
    return;
  }
  _client.Native->ShowNativeAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideNative() { _client.Native->HideNativeAds(); }

void AdsModule::ShowFloat(const engine::RectTransform* rect, const engine::Camera* mainCamera, std::string_view placement) {
  if (!rect) {
    engine::Log::Error("[AdModule]:ShowFloat Rect is NULL");
    return;
  }
  _client.Native->ShowFloatAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideFloat() { _client.Native->HideFloatAds(); }

void AdsModule::ShowBox(const engine::RectTransform* rect, const engine::Camera* mainCamera, std::string_view placement) {
  if (!rect) {
    engine::Log::Error("[AdModule]:ShowBox Rect is NULL");
    return;
  }
  _client.Native->ShowBoxAds(placement, GetCornerInfo(*rect, mainCamera));
}

void AdsModule::HideBox() { _client.Native->HideBoxAds(); }

// Two opposite corners describe the rectangle, so it is assumed to be upright on the screen. A
// top-left of (0.25, 0.75) and a bottom-right of (0.75, 0.5) give "0.25|0.25|0.5|0.25": the top is
// flipped by 1 - y, while the height is a plain difference.
std::string AdsModule::GetCornerInfo(const engine::RectTransform& rect, const engine::Camera* mainCamera) {
  engine::Vec2 corners[4];
  rect.WorldCorners(corners);  // bottom-left, bottom-right, top-right, top-left
  const engine::Vec2 topLeft = Viewport(rect, corners[3], mainCamera);
  const engine::Vec2 bottomRight = Viewport(rect, corners[1], mainCamera);
  return FloatText(topLeft.x) + "|" + FloatText(1 - topLeft.y) + "|" + FloatText(bottomRight.x - topLeft.x) + "|" +
         FloatText(topLeft.y - bottomRight.y);
}

// The return type needs its namespace because inside the class the plain name means this method.
std::shared_ptr<GameClient::OrvoAdInfo> AdsModule::OrvoAdInfo() const { return _orvoAds ? _orvoAds->AdInfo : nullptr; }

bool AdsModule::IsOrvoAdReady() const { return _orvoAds && _orvoAds->IsShow(); }

// Outside television mode, or before Ready, this returns without calling onReward, so a caller
// must not wait for an answer then.
void AdsModule::ShowOrvoAd(std::function<void(bool)> onReward) {
  if (!TVMode() || !_orvoAds) return;
  if (const auto held = _orvoAds->AdInfo; held && !held->IsRewarded) {
    OrvoAdDialog::Show(std::move(onReward));
    return;
  }
  ui::WaitTip::Show();
  // The lambda captures only onReward, not the module, so it does not depend on the module still
  // existing. The wait tip is hidden first on both outcomes, before the dialog or the error
  // appears.
  _orvoAds->GetAd([onReward = std::move(onReward)](bool ok, const std::shared_ptr<GameClient::OrvoAdInfo>&, const std::string& error) {
    ui::WaitTip::Hide();
    if (ok) {
      OrvoAdDialog::Show(onReward);
      return;
    }
    ui::CommonTip::Show(error);
    if (onReward) onReward(false);
  });
}

void AdsModule::CloseOrvoAd() {
  // Fetches ahead, so that the next ShowOrvoAd can find an unrewarded ad without waiting.
  if (TVMode() && _orvoAds) _orvoAds->GetAd(nullptr);
}

}  // namespace GameClient
