// House ads against a running bistro-services: the ad, its image and QR code, the image
// cache across runs, and the reward claimed once per device.
#include <gtest/gtest.h>

#include "client/ads/AdImageCache.h"
#include "client/ads/QRCode.h"
#include "client/ads/OrvoAdDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIModule.h"
#include "support/ServicesProcess.h"
#include "support/HouseAdsFixture.h"
#include "ui/ModMenu.h"

namespace {

using GameClient::OrvoAdInfo;

class HouseAdsServicesTest : public test::HouseAdsFixture {
 protected:
  std::shared_ptr<OrvoAdInfo> LoadedAd() {
    auto held = [this] { return Ads().OrvoAdInfo(); };
    EXPECT_TRUE(Until([&] { return held() != nullptr; }));
    if (!held()) return nullptr;
    bool loaded = false;
    held()->LoadADTextureAysnc([&loaded] { loaded = true; });
    EXPECT_TRUE(Until([&] { return loaded; }));
    return held();
  }
};

TEST_F(HouseAdsServicesTest, TheAdComesWithItsImageAndQRCodeAndItsRewardIsClaimedOnce) {
  testsupport::ServicesProcess services(data / "services", "{}");
  StartTV(services.Url());
  const std::shared_ptr<OrvoAdInfo> ad = LoadedAd();
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->IsRewarded);
  ASSERT_TRUE(ad->ADTexture);
  EXPECT_GT(ad->ADTexture->width(), 0);
  ASSERT_TRUE(ad->QRCodeTexture);
  EXPECT_EQ(ad->QRCodeTexture->width() % GameClient::QRCode::kPixelsPerModule, 0);
  const std::filesystem::path cached = GameClient::AdImageCache::CacheFile(ad->texturePath, ad->ImageUrl);
  EXPECT_EQ(cached.parent_path(), data / "ADImages");
  EXPECT_TRUE(cached.filename().string().starts_with(std::to_string(ad->ID)));
  EXPECT_TRUE(std::filesystem::is_regular_file(cached));

  // The dialog claims the reward and closes; a second claim never reaches the service.
  std::vector<bool> rewards;
  GameClient::OrvoAdDialog::Show([&rewards](bool rewarded) { rewards.push_back(rewarded); });
  engine::UIModule& menu = ui::ModMenu::Of(world);
  ASSERT_NE(menu.Find(GameClient::OrvoAdDialog::kPath), nullptr);
  auto* dialog = menu.Find(GameClient::OrvoAdDialog::kPath)->GetComponent<GameClient::OrvoAdDialog>();
  EXPECT_FALSE(dialog->btnBack->activeSelf());
  Frames(200);  // over 3 s of the frame clock
  EXPECT_TRUE(dialog->btnBack->activeSelf());
  dialog->OnRewardClick();
  ASSERT_TRUE(Until([&] { return !rewards.empty(); }));
  EXPECT_EQ(rewards, std::vector<bool>{true});
  EXPECT_TRUE(ad->IsRewarded);
  EXPECT_EQ(menu.depth(), 0u);  // dialog and blocker gone

  // The service refuses the same device a second time, and tells why.
  ad->IsRewarded = false;
  std::optional<bool> second;
  ad->GetReward([&second](bool rewarded) { second = rewarded; });
  ASSERT_TRUE(Until([&] { return second.has_value(); }));
  EXPECT_FALSE(*second);
  EXPECT_NE(TipText().find("claimed"), std::string::npos);
}

TEST_F(HouseAdsServicesTest, TheImageComesFromTheCacheInTheNextRunWithTheServiceStopped) {
  foundation::JRef<foundation::JObject> json;
  {
    testsupport::ServicesProcess services(data / "services", "{}");
    StartTV(services.Url());
    const std::shared_ptr<OrvoAdInfo> ad = LoadedAd();
    ASSERT_TRUE(ad && ad->ADTexture);
    json = ad->ToJson();
  }
  // A new run: the same ad, nothing listening at the image's address.
  const std::shared_ptr<OrvoAdInfo> again = OrvoAdInfo::FromJson(json);
  bool loaded = false;
  again->LoadADTextureAysnc([&loaded] { loaded = true; });
  EXPECT_TRUE(loaded);  // read in place, no request
  ASSERT_TRUE(again->ADTexture);
  EXPECT_TRUE(again->QRCodeTexture);
}

}  // namespace
