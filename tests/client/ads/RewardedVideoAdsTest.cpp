/*
 * Plays rewarded videos against a scripted host and counts how often the reward callback runs. The
 * host says whether a video is ready, and the test then answers the show request through the
 * callback numbers it carried. The reward and the reported event must depend on the finish answer
 * alone.
 */
#include "client/ads/RewardedVideoAds.h"

#include <gtest/gtest.h>

#include "client/analytics/StatEvent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "support/ClientFixture.h"
#include "ui/widgets/CommonTip.h"

namespace {

using GameClient::RewardedVideoAds;

class RewardedVideoAdsTest : public test::ClientFixture {
 protected:
  RewardedVideoAdsTest() {
    StartClient();
    Frames(2);
  }
  // An empty text stands for no tip, so a missing tip fails the comparison rather than crashing
  // the test.
  std::string Tip() const {
    ui::CommonTip* tip = ui::CommonTip::Ins();
    return tip && tip->Content() ? tip->Content()->text() : "";
  }
  // Plays a video for a gift; the host answers the finish with `finish` (none: no video).
  int PlayAnswered(const char* finish) {
    int rewards = 0;
    RewardedVideoAds::Shared()->Play("礼物", [&rewards] { ++rewards; });
    // The host keeps the calls of earlier plays in the same test, so the newest one is taken
    // below.
    const auto shows = host.CallsOf("do_showVideoAds");
    if (!shows.empty() && finish) {
      // The callback in argument 1 is answered first and the finish in argument 2 after it; only
      // the second carries the status.
      host.Reply(shows.back().at(1).AsInt(), "{}");
      host.Reply(shows.back().at(2).AsInt(), finish);
    }
    // Frames run before the count is returned, while the local counter captured by reference still
    // exists.
    Frames(3);
    return rewards;
  }
};

TEST_F(RewardedVideoAdsTest, WithNoVideoReadyOnlyTheTipShows) {
  host.results["do_isVideoAdsReady"] = engine::JavaValue::Boolean(false);
  EXPECT_EQ(PlayAnswered(nullptr), 0);
  EXPECT_TRUE(host.CallsOf("do_showVideoAds").empty());
  EXPECT_EQ(Tip(), foundation::LocalizedUtil::T(foundation::LString::video_not_ready));
}

TEST_F(RewardedVideoAdsTest, OnlyATrueStatusGrantsTheRewardAndReportsIt) {
  host.results["do_isVideoAdsReady"] = engine::JavaValue::Boolean(true);
  std::vector<std::string> events;
  // Collects the event names so the test can see what is reported and what is not.
  GameClient::StatEvent::Route route([&events](std::string_view id, std::string_view, const GameClient::StatParams&) {
    events.emplace_back(id);
  });
  // A false status, a missing one, a text in place of a boolean, and an answer that is not JSON:
  // none may count as true.
  for (const char* refused : {R"({"Status": false})", R"({})", R"({"Status": "yes"})", "not json"})
    EXPECT_EQ(PlayAnswered(refused), 0) << refused;
  // Checked before the granted play, so a refused video that reported an event is caught here.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(PlayAnswered(R"({"Status": true})"), 1);
  EXPECT_EQ(events, std::vector<std::string>{"使用激励视频"});
}

}  // namespace
