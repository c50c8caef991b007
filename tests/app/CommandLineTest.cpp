#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

struct Case {
  std::vector<std::string_view> args;
  bool help;
  bool headless;
  double seconds;
};

TEST(CommandLineTest, ReadsTheOptions) {
  const Case cases[] = {
      {{}, false, false, CommandLine::kDefaultSeconds},
      {{"--headless", "--seconds", "30"}, false, true, 30},
      {{"--seconds=2.5", "--headless"}, false, true, 2.5},
      {{"--seconds", "1", "--seconds", "0"}, false, false, 0},  // the last one counts
      {{"--help"}, true, false, CommandLine::kDefaultSeconds},
      {{"--seconds", "86400"}, false, false, 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLine line = CommandLine::Parse(c.args);
    ASSERT_TRUE(line.ok()) << line.error();
    EXPECT_EQ(line.help(), c.help);
    EXPECT_EQ(line.headless(), c.headless);
    EXPECT_DOUBLE_EQ(line.seconds(), c.seconds);
  }
}

TEST(CommandLineTest, RefusesBadArgumentsWithAReason) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"--sconds", "3"}, "unknown argument '--sconds'"},
      {{"play"}, "unknown argument 'play'"},
      {{"--seconds"}, "--seconds needs a value (N)"},
      {{"--seconds", "ten"}, "not 'ten'"},
      {{"--seconds", "5s"}, "not '5s'"},
      {{"--seconds", "-1"}, "not '-1'"},
      {{"--seconds", "nan"}, "not 'nan'"},
      {{"--seconds", "1e9"}, "not '1e9'"},
      {{"--seconds="}, "not ''"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--seed", "-1"}, "not '-1'"},
      {{"--seed", "7x"}, "not '7x'"},
      {{"--seed="}, "not ''"},
      {{"--offline-seconds", "-5"}, "not '-5'"},
      {{"--offline-seconds", "31536001"}, "not '31536001'"},
      {{"--offline-seconds", "2h"}, "not '2h'"},
      {{"--quiet=1"}, "--quiet takes no value"},
  };
  for (const auto& [args, reason] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CommandLine line = CommandLine::Parse(args);
    EXPECT_FALSE(line.ok());
    EXPECT_NE(line.error().find(reason), std::string::npos) << line.error();
  }
}

TEST(CommandLineTest, UsageListsEveryOption) {
  const std::string usage = CommandLine::Usage();
  for (const char* option : {"--headless", "--seconds N", "--view ID", "--lang LANG", "--data-dir DIR",
                             "--assets DIR", "--screenshot FILE", "--bench-frames N", "--gallery", "--help",
                             "--archive-dir DIR", "--window", "--quiet", "--skip-tutorial", "--max-out", "--seed N", "--offline-seconds N",
                             "--tv", "--fast-ads", "--try-ads"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, ReadsTheGameOptions) {
  const CommandLine line = CommandLine::Parse({"--view", "thai", "--lang=zh", "--data-dir", "/tmp/b",
                                               "--screenshot", "s.png", "--bench-frames", "120", "--archive-dir", "/tmp/a",
                                               "--assets=/opt/a", "--services", "http://127.0.0.1:8765"});
  ASSERT_TRUE(line.ok()) << line.error();
  EXPECT_EQ(line.view(), "thai");
  EXPECT_EQ(line.lang(), "zh");
  EXPECT_EQ(line.dataDir(), "/tmp/b");
  EXPECT_EQ(line.screenshot(), "s.png");
  EXPECT_EQ(line.benchFrames(), 120);
  EXPECT_EQ(line.archiveDir(), "/tmp/a");
  EXPECT_EQ(line.assets(), "/opt/a");
  EXPECT_EQ(CommandLine::Parse({}).assets(), "");
  EXPECT_EQ(line.services(), "http://127.0.0.1:8765");
  EXPECT_FALSE(line.secondsGiven());
  EXPECT_FALSE(line.tv() || line.fastAds() || line.tryAds());
  const CommandLine ads = CommandLine::Parse({"--tv", "--fast-ads", "--try-ads"});
  EXPECT_TRUE(ads.tv() && ads.fastAds() && ads.tryAds());
  EXPECT_FALSE(CommandLine::Parse({"--tv=yes"}).ok());
  EXPECT_FALSE(line.gallery());
  EXPECT_TRUE(CommandLine::Parse({"--gallery"}).gallery());
  EXPECT_FALSE(line.skipTutorial());
  EXPECT_FALSE(line.seedGiven());
  for (const std::vector<std::string_view>& bad : std::vector<std::vector<std::string_view>>{
           {"--bench-frames", "0"}, {"--bench-frames", "many"}, {"--screenshot="}, {"--data-dir="}, {"--archive-dir="},
           {"--assets="}, {"--assets"}, {"--services", "127.0.0.1:8765"}, {"--services", "file:///etc/passwd"}})
    EXPECT_FALSE(CommandLine::Parse(bad).ok()) << bad[0];
}

TEST(CommandLineTest, ReadsTheRunSwitches) {
  const CommandLine line =
      CommandLine::Parse({"--window", "--quiet", "--skip-tutorial", "--max-out", "--seed", "18446744073709551615"});
  ASSERT_TRUE(line.ok()) << line.error();
  EXPECT_TRUE(line.window());
  EXPECT_TRUE(line.quiet());
  EXPECT_TRUE(line.skipTutorial());
  EXPECT_TRUE(line.maxOut());
  EXPECT_TRUE(line.seedGiven());
  EXPECT_EQ(line.seed(), 18446744073709551615u);
  EXPECT_EQ(line.offlineSeconds(), -1);
  EXPECT_EQ(CommandLine::Parse({"--offline-seconds", "7200"}).offlineSeconds(), 7200);
}

TEST(CommandLineTest, ParsesArgvAfterTheProgramName) {
  const char* argv[] = {"bistro", "--headless", "--seconds", "4"};
  const CommandLine line = CommandLine::Parse(4, argv);
  ASSERT_TRUE(line.ok()) << line.error();
  EXPECT_TRUE(line.headless());
  EXPECT_DOUBLE_EQ(line.seconds(), 4);
}

}  // namespace
}  // namespace app
