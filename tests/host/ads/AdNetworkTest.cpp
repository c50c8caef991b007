#include "host/ads/AdNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace {

using host::AdNetwork;
using host::AdSettings;

class AdNetworkTest : public ::testing::Test {
 protected:
  AdNetwork Network(double fill) {
    AdSettings settings;
    settings.fill = fill;
    AdNetwork network(settings, [this](std::int32_t id, const foundation::JObject& content) {
      replies.emplace_back(id, content.ToString());
    });
    network.Attach(&world);
    return network;
  }
  std::string ReplyTo(std::int32_t id) const {
    for (const auto& [replied, content] : replies)
      if (replied == id) return content;
    return "";
  }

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
  driver.RunFrames(60 * 14);
  EXPECT_EQ(ReplyTo(2), "");  // still playing
  driver.RunFrames(60 * 2);
  EXPECT_EQ(ReplyTo(2), R"({"Status":true})");
  EXPECT_EQ(network.current(), nullptr);

  network.ShowVideo(3, 4);
  driver.RunFrames(60);
  ASSERT_TRUE(network.current()->Close());
  EXPECT_EQ(ReplyTo(4), R"({"Status":false})");
}

TEST_F(AdNetworkTest, WithoutFillNoVideoIsReadyAndShowingOneFailsAtOnce) {
  AdNetwork network = Network(0);
  EXPECT_FALSE(network.IsVideoReady());
  network.ShowVideo(1, 2);
  EXPECT_EQ(ReplyTo(1), "");
  EXPECT_NE(ReplyTo(2).find("\"Status\":false"), std::string::npos);
  network.ShowInter(3, 4);
  EXPECT_NE(ReplyTo(4).find("\"Status\":false"), std::string::npos);
}

TEST_F(AdNetworkTest, AFractionOfFillDecidesOncePerVideo) {
  AdNetwork network = Network(0.5);
  std::vector<double> chances = {0.7, 0.2};
  network.SetRandom([&chances] {
    const double next = chances.front();
    chances.erase(chances.begin());
    return next;
  });
  EXPECT_FALSE(network.IsVideoReady());
  EXPECT_FALSE(network.IsVideoReady());  // the same video: not asked again
  network.ShowVideo(1, 2);
  EXPECT_TRUE(network.IsVideoReady());
}

TEST_F(AdNetworkTest, AnInterstitialClosesOnlyAfterItsDelay) {
  AdNetwork network = Network(1);
  network.ShowInter(1, 2);
  ASSERT_NE(network.current(), nullptr);
  EXPECT_FALSE(network.current()->Close());
  driver.RunFrames(60 * 4);
  ASSERT_TRUE(network.current()->Close());
  EXPECT_NE(ReplyTo(2), "");
}

TEST_F(AdNetworkTest, RectangleAdsFillTheGivenRectangleAndBadTextsShowNothing) {
  AdNetwork network = Network(1);
  network.ShowRect(AdNetwork::Slot::Box, "0|0|0.5|1");
  ASSERT_NE(network.rect(AdNetwork::Slot::Box), nullptr);
  for (const char* bad : {"", "0|0|0.5", "a|0|1|1", "0.6|0|0.5|1", "0|0|0|1", "nan|0|1|1"}) {
    EXPECT_FALSE(AdNetwork::ParseRect(bad)) << bad;
    network.ShowRect(AdNetwork::Slot::Native, bad);
    EXPECT_EQ(network.rect(AdNetwork::Slot::Native), nullptr) << bad;
  }
  network.HideRect(AdNetwork::Slot::Box);
  EXPECT_EQ(network.rect(AdNetwork::Slot::Box), nullptr);
  network.ShowBanner();
  EXPECT_NE(network.banner(), nullptr);
  network.HideBanner();
  EXPECT_EQ(network.banner(), nullptr);
}

}  // namespace
