// The rewarded-video contract through the whole platform: the ads module, the desktop host's
// video drawn over the game, the music muted while it plays, the reward and its statistics.
#include <gtest/gtest.h>


#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "client/Client.h"
#include "client/analytics/StatEvent.h"
#include "client/ads/AdsModule.h"
#include "client/ads/RewardedVideoAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "host/ads/AdOverlay.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/audio/AudioManager.h"

namespace app {
namespace {

// The fast ads bring the end of the video within the two seconds stepped below, while 0.2 s still
// falls in the middle of it.
TEST(RewardedVideoTest, AVideoWatchedToItsEndGrantsTheRewardWithTheMusicMutedMeanwhile) {
  test::ScopedPreferenceStore store;
  GameSession session(CommandLine::Parse({"--headless", "--fast-ads"}));
  session.RunFixed(0.2);
  ui::AudioManager& audio = *ui::AudioManager::Ins();
  // The music is turned up first, so that finding it off later is the video's doing.
  audio.MusicPlayer().SetVol(1);
  std::vector<std::string> events;
  // The route collects the statistics while it is in scope, each as id and type joined by a colon.
  // A type that is not a string would make std::get throw and fail the test.
  GameClient::StatEvent::Route route([&events](std::string_view id, std::string_view, const GameClient::StatParams& params) {
    events.push_back(std::string(id) + ":" + std::get<std::string>(params.at("type").value()));
  });
  int rewards = 0;
  GameClient::RewardedVideoAds::Shared()->Play(std::string(GameClient::StatEvent::kVideoGift), [&rewards] { ++rewards; });
  // The reward count is read in mid-video as well as at the end: it must still be 0 here, or the
  // reward would be paid for starting the video.
  session.RunFixed(0.2);
  EXPECT_FALSE(audio.MusicPlayer().IsOn()) << "muted while the video plays";
  EXPECT_EQ(rewards, 0);
  session.RunFixed(2);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(audio.MusicPlayer().IsOn());
  EXPECT_EQ(events, std::vector<std::string>{"使用激励视频:礼物"});
}

TEST(RewardedVideoTest, AVideoClosedEarlyGrantsNothing) {
  test::ScopedPreferenceStore store;
  // The tutorial's overlay would take the press meant for the game.
  GameSession session(CommandLine::Parse({"--headless", "--skip-tutorial"}));
  session.RunFixed(0.2);
  int gestures = 0;
  engine::InputSystem& input = engine::InputSystem::Of(session.world());
  const engine::Subscription touches = input.OnTouchStart().Subscribe([&gestures](const engine::Gesture&) { ++gestures; });
  // This first tap is the control: it proves that the point reaches the game, so a count still at
  // 1 after the same tap below means that the video took the press.
  input.InjectTapAtScreen({270, 480});
  session.RunFixed(0.1);
  ASSERT_EQ(gestures, 1) << "the game hears a press with no ad over it";
  // Empty until the reply comes, which keeps "not answered yet" apart from "answered false". The
  // fallback of true makes a reply without a proper Status fail the last check.
  std::optional<bool> status;
  GameClient::Client::Ins()->Ads->ShowVideo(
      "", nullptr, [&status](const foundation::JRef<foundation::JObject>& reply) { status = reply->Get("Status")->OptBool(true); });
  session.RunFixed(1);
  EXPECT_FALSE(status.has_value()) << "a 15 s video is still playing";
  input.InjectTapAtScreen({270, 480});
  session.RunFixed(0.1);
  EXPECT_EQ(gestures, 1) << "the game below hears no press while the video covers it";
  engine::GameObject* layer = session.world().Find("HostAds");
  ASSERT_NE(layer, nullptr);
  engine::GameObject* overlay = layer->Find("RewardedVideo");
  ASSERT_NE(overlay, nullptr);
  // The reply is looked for only after one more short step, not straight after closing.
  ASSERT_TRUE(overlay->GetComponent<host::AdOverlay>()->Close());
  session.RunFixed(0.1);
  ASSERT_TRUE(status.has_value());
  EXPECT_FALSE(*status);
}

}  // namespace
}  // namespace app
