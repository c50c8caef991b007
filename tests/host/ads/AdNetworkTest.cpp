/*
 * Runs the built-in ad network inside a game world and steps time by frames, so delays and rewards
 * can be checked without waiting. Replies are collected by id: a full-screen ad takes one id
 * answered when it appears and another answered when it ends or fails. Later tests check rectangle
 * ads and banners, and the subjects, words and layout the ads show.
 */
#include "host/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIText.h"

namespace {

using host::AdNetwork;
using host::AdSettings;

class AdNetworkTest : public ::testing::Test {
 protected:
  // The fill is the chance that a video is available: 1 gives one every time, 0 none. The reply
  // lambda captures the fixture, not the network, so it stays valid after the return.
  AdNetwork Network(double fill) {
    AdSettings settings;
    settings.fill = fill;
    AdNetwork network(settings, [this](std::int32_t id, const foundation::JObject& content) {
      replies.emplace_back(id, content.ToString());
    });
    network.Attach(&world);
    return network;
  }
  // Returns the first reply with this id, or an empty text when there is none yet. A test that
  // shows a second ad and reads its result therefore needs fresh ids.
  std::string ReplyTo(std::int32_t id) const {
    for (const auto& [replied, content] : replies)
      if (replied == id) return content;
    return "";
  }

  // Each test's network is a local variable, so it is destroyed before this world.
  engine::World world;
  engine::FixedStepDriver driver{world};
  std::vector<std::pair<std::int32_t, std::string>> replies;
};

TEST_F(AdNetworkTest, AVideoWatchedToItsEndEarnsTheRewardAndOneClosedEarlyDoesNot) {
  AdNetwork network = Network(1);
  ASSERT_TRUE(network.IsVideoReady());
  network.ShowVideo(1, 2);
  EXPECT_EQ(ReplyTo(1), R"({"Status":true})");
  ASSERT_NE(network.current(), nullptr);
  // At 60 frames a second this is 14 seconds, and the two seconds run below bring it to 16. The
  // video's end must fall between the two.
  driver.RunFrames(60 * 14);
  EXPECT_EQ(ReplyTo(2), "");  // still playing
  driver.RunFrames(60 * 2);
  EXPECT_EQ(ReplyTo(2), R"({"Status":true})");
  EXPECT_EQ(network.current(), nullptr);

  network.ShowVideo(3, 4);
  driver.RunFrames(60);
  // One second in, a video can already be closed, but its second id then answers false and no
  // reward is earned.
  ASSERT_TRUE(network.current()->Close());
  EXPECT_EQ(ReplyTo(4), R"({"Status":false})");
}

TEST_F(AdNetworkTest, WithoutFillNoVideoIsReadyAndShowingOneFailsAtOnce) {
  AdNetwork network = Network(0);
  EXPECT_FALSE(network.IsVideoReady());
  network.ShowVideo(1, 2);
  // The first id stays silent because the ad never appeared. The failure goes to the second id, so
  // the caller waiting for the end still gets an answer.
  EXPECT_EQ(ReplyTo(1), "");
  EXPECT_NE(ReplyTo(2).find("\"Status\":false"), std::string::npos);
  network.ShowInter(3, 4);
  EXPECT_NE(ReplyTo(4).find("\"Status\":false"), std::string::npos);
}

TEST_F(AdNetworkTest, AFractionOfFillDecidesOncePerVideo) {
  AdNetwork network = Network(0.5);
  // With a fill of 0.5, the draw 0.7 means no video and 0.2 means one. There are only two numbers,
  // and a third draw would read from an empty vector.
  std::vector<double> chances = {0.7, 0.2};
  network.SetRandom([&chances] {
    const double next = chances.front();
    chances.erase(chances.begin());
    return next;
  });
  EXPECT_FALSE(network.IsVideoReady());
  EXPECT_FALSE(network.IsVideoReady());  // the same video: not asked again
  // The failed showing uses up the decision for this video, so the next question draws 0.2 and
  // finds one ready.
  network.ShowVideo(1, 2);
  EXPECT_TRUE(network.IsVideoReady());
}

TEST_F(AdNetworkTest, AnInterstitialClosesOnlyAfterItsDelay) {
  AdNetwork network = Network(1);
  network.ShowInter(1, 2);
  ASSERT_NE(network.current(), nullptr);
  // Close returns false and leaves the ad in place while the delay runs. Four seconds later it is
  // accepted.
  EXPECT_FALSE(network.current()->Close());
  driver.RunFrames(60 * 4);
  ASSERT_TRUE(network.current()->Close());
  EXPECT_NE(ReplyTo(2), "");
}

TEST_F(AdNetworkTest, RectangleAdsFillTheGivenRectangleAndBadTextsShowNothing) {
  AdNetwork network = Network(1);
  network.ShowRect(AdNetwork::Slot::Box, "0|0|0.5|1");
  ASSERT_NE(network.rect(AdNetwork::Slot::Box), nullptr);
  // Covers an empty text, a missing field, a letter and a not-a-number value. The other two have
  // four readable numbers that still make no usable rectangle.
  for (const char* bad : {"", "0|0|0.5", "a|0|1|1", "0.6|0|0.5|1", "0|0|0|1", "nan|0|1|1"}) {
    EXPECT_FALSE(AdNetwork::ParseRect(bad)) << bad;
    network.ShowRect(AdNetwork::Slot::Native, bad);
    // Native has shown nothing so far in this test, so null means the bad text created no ad.
    EXPECT_EQ(network.rect(AdNetwork::Slot::Native), nullptr) << bad;
  }
  network.HideRect(AdNetwork::Slot::Box);
  EXPECT_EQ(network.rect(AdNetwork::Slot::Box), nullptr);
  network.ShowBanner();
  EXPECT_NE(network.banner(), nullptr);
  network.HideBanner();
  EXPECT_EQ(network.banner(), nullptr);
}

TEST_F(AdNetworkTest, TheAdsShowTheSubjectsTheyWereGivenInTurnAndAHouseCardWithout) {
  AdNetwork network = Network(1);
  const auto bannerText = [&network] {
    network.ShowBanner();
    // The text is copied before the banner is hidden, since hiding removes the object it is read
    // from.
    const std::string text = network.banner()->Find("Text")->GetComponent<engine::UIText>()->content();
    network.HideBanner();
    return text;
  };
  // No subjects have been set yet, so the banner falls back to the house card.
  EXPECT_EQ(bannerText(), "Ad: The House Bistro is open!");
  network.SetSubjects({{"The Thai Bistro", "Room/thai", "Emblem/thai", {"Food/a", "Food/b"}},
                       {"The American Bistro", "Room/american", "Emblem/american", {}}});
  EXPECT_EQ(bannerText(), "Ad: The Thai Bistro is open!");
  EXPECT_EQ(bannerText(), "Ad: The American Bistro is open!");
  // Both subjects have had their turn in the banners, so the video starts again with the first.
  // Its two foods become Dish0 and Dish1.
  network.ShowVideo(1, 2);
  ASSERT_NE(network.current(), nullptr);
  const engine::GameObject& card = *network.current()->gameObject().Find("Card");
  EXPECT_NE(card.Find("Dish1"), nullptr);  // the Thai ad's two small pictures
  EXPECT_EQ(card.Find("Dish2"), nullptr);
}

// What the program says in the player's language reaches every ad: the banner's line, a full-screen
// ad's slogan and its countdown; and on both kinds of card no picture lies over the words.
TEST_F(AdNetworkTest, TheAdsSayTheirSubjectsWordsAndTheirPicturesLeaveTheWordsClear) {
  AdNetwork network = Network(1);
  // Three foods are given so that Dish0 to Dish2 exist. The overlap check below looks them up
  // without testing for null.
  host::AdSubject subject{"Thai Kitchen", "Room/thai", "Emblem/thai", {"Food/a", "Food/b", "Food/c"}};
  // In order: banner line, video slogan, interstitial slogan, reward countdown, close countdown
  // and the mark shown once closing is allowed. The {0} takes the subject's name in the banner and
  // the seconds left in the countdowns.
  subject.words = {"[{0}]", "video slogan", "inter slogan", "reward {0}", "close {0}", "mark"};
  network.SetSubjects(std::vector<host::AdSubject>{subject});
  network.ShowBanner();
  EXPECT_EQ(network.banner()->Find("Text")->GetComponent<engine::UIText>()->content(), "[Thai Kitchen]");

  struct Case {
    bool video;
    const char* slogan;
    const char* countdown;
    const char* later;  // after the delay, for an interstitial
  } cases[] = {{true, "video slogan", "reward 15", nullptr}, {false, "inter slogan", "close 3", "mark"}};
  for (const Case& c : cases) {
    if (c.video) network.ShowVideo(1, 2);
    else network.ShowInter(1, 2);
    ASSERT_NE(network.current(), nullptr);
    engine::GameObject& ad = network.current()->gameObject();
    // One frame in, the countdown still shows the full delay, 15 or 3.
    driver.RunFrames(1);
    const auto text = [&ad](const char* name) {
      const engine::GameObject* o = ad.Find(name);
      // A missing object gives a text such as "no Countdown", so the comparison fails with a
      // readable message instead of a null access.
      return o ? o->GetComponent<engine::UIText>()->content() : std::string("no ") + name;
    };
    EXPECT_EQ(text("Card/Slogan"), c.slogan);
    EXPECT_EQ(text("Countdown"), c.countdown);
    // The canvas sits on the ad's parent. Its layout pass runs before any rectangle is read, so
    // the comparison uses placed positions.
    ad.parent()->GetComponent<engine::UICanvas>()->Layout();
    const auto rect = [&ad](const std::string& name) {
      return ad.Find("Card/" + name)->GetComponent<engine::RectTransform>()->WorldRect();
    };
    for (const char* words : {"Title", "Slogan"})
      for (const std::string picture : {"Picture", "Emblem", "Dish0", "Dish1", "Dish2"})
        EXPECT_FALSE(rect(words).Overlaps(rect(picture))) << (c.video ? "video: " : "interstitial: ") << words << " under " << picture;
    if (c.later) {
      driver.RunFrames(60 * 4);
      EXPECT_EQ(text("Countdown"), c.later);
    }
    // The ad is closed before the next case shows its own. For the interstitial this works only
    // because its delay has already run out above.
    network.current()->Close();
    driver.RunFrames(1);
  }
}

}  // namespace
