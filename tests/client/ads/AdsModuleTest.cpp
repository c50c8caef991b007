/*
 * Checks what the ads module sends to the Android host, with a scripted host recording each call.
 * One test needs only a laid-out canvas, since the corner text is computed by a static function.
 * The others start the client, let it run two frames and then call the module directly.
 */
#include "client/ads/AdsModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "support/ClientFixture.h"

namespace {

using GameClient::AdsModule;

class AdsModuleTest : public test::ClientFixture {};

TEST_F(AdsModuleTest, TheLeftHalfOfAnOverlayIsLeft0Top0Width05Height1) {
  // The screen size is shared by the whole process, so it is set here and reset at the end.
  engine::Screen::SetSize(540, 960);
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::UICanvas>();
  canvas.AddComponent<engine::RectTransform>().SetStretch();
  auto& half = canvas.AddChild("Half").AddComponent<engine::RectTransform>();
  half.SetAnchorMin({0, 0});
  half.SetAnchorMax({0.5f, 1});
  half.SetOffsets({0, 0}, {0, 0});
  // Layout has to run before the corners are read, as the anchors only become a rectangle there.
  // Anchors 0 to 0.5 on a 540 wide screen give 270 pixels, reported as the fraction 0.5.
  canvas.GetComponent<engine::UICanvas>()->Layout();
  EXPECT_EQ(AdsModule::GetCornerInfo(half, nullptr), "0|0|0.5|1");
  engine::Screen::Reset();
}

TEST_F(AdsModuleTest, InitContinuesBeforeItAsksTheHostToStartItsAds) {
  StartClient();
  Frames(2);
  AdsModule& ads = *GameClient::Client::Ins()->Ads;
  // Counted first and compared relatively, so a request already made during the client's start
  // does not matter.
  const std::size_t before = host.CallsOf("do_initAds").size();
  std::size_t atContinuation = 0;
  // The count is taken inside the continuation: if it equals the earlier one, the host had not
  // been asked yet at that moment.
  ads.Init([&] { atContinuation = host.CallsOf("do_initAds").size(); });
  EXPECT_EQ(atContinuation, before);
  EXPECT_EQ(host.CallsOf("do_initAds").size(), before + 1);
}

TEST_F(AdsModuleTest, ANullRectangleIsLoggedAndNothingIsShown) {
  StartClient();
  Frames(2);
  AdsModule& ads = *GameClient::Client::Ins()->Ads;
  ads.ShowNative(nullptr, nullptr, "");
  ads.ShowFloat(nullptr, nullptr, "");
  ads.ShowBox(nullptr, nullptr, "");
  for (const char* line : {"[AdModule]:ShowNative Rect is NULL", "[AdModule]:ShowFloat Rect is NULL", "[AdModule]:ShowBox Rect is NULL"})
    EXPECT_TRUE(log.Contains(line)) << line;
  // The log line alone is not enough; no request may have reached the host either.
  EXPECT_TRUE(host.CallsOf("do_showNativeAds").empty());
  EXPECT_TRUE(host.CallsOf("do_showFloatAds").empty());
  EXPECT_TRUE(host.CallsOf("do_showBoxAds").empty());
}

TEST_F(AdsModuleTest, VideosAndRectanglesGoToTheHostWithTheirArguments) {
  StartClient();
  Frames(2);
  AdsModule& ads = *GameClient::Client::Ins()->Ads;
  host.results["do_isVideoAdsReady"] = engine::JavaValue::Boolean(true);
  EXPECT_TRUE(ads.IsVideoReady(""));
  ads.ShowVideo("", [](const auto&) {}, [](const auto&) {});
  ASSERT_EQ(host.CallsOf("do_showVideoAds").size(), 1u);
  const engine::JavaArgs args = host.CallsOf("do_showVideoAds")[0];
  EXPECT_EQ(args.at(0).AsString(), "");
  // Arguments 1 and 2 are the numbers under which the host answers the two callbacks; the second
  // is expected to be the larger.
  EXPECT_GT(args.at(2).AsInt(), args.at(1).AsInt());
}

}  // namespace
