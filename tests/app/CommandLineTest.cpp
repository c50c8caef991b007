/*
 * Checks how CommandLine turns arguments into settings or into a reason for refusing them. The
 * tables pair arguments with the expected outcome, and each row is parsed afresh, so rows do not
 * affect one another. Accepted lines must be ok() before their values are looked at; refused ones
 * are matched on a part of error(), so the wording around it may change.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace app {
namespace {

// One accepted command line and the values it must give; args are views of string literals, which
// outlive the table.
struct Case {
  std::vector<std::string_view> args;
  bool help;
  bool headless;
  double seconds;
};

TEST(CommandLineTest, ReadsTheOptions) {
  // A value may follow its option as the next argument or after an equals sign. Both 0 and 86400
  // seconds are accepted, and a line without --seconds keeps the default.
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
  // A number must fill the whole value, so 5s is refused although it starts with one. A
  // well-formed number can still be out of range: 1e9 is refused where 86400 passes above.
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
  // Options with a value are looked up together with its placeholder, so the usage text must show
  // that too.
  for (const char* option : {"--headless", "--seconds N", "--view ID", "--lang LANG", "--data-dir DIR",
                             "--assets DIR", "--screenshot FILE", "--bench-frames N", "--demo", "--help", "--archive-dir DIR"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, ReadsTheGameOptions) {
  const CommandLine line = CommandLine::Parse({"--view", "thai", "--lang=zh", "--data-dir", "/tmp/b",
                                               "--screenshot", "s.png", "--bench-frames", "120", "--archive-dir", "/tmp/a",
                                               "--assets=/opt/a"});
  ASSERT_TRUE(line.ok()) << line.error();
  EXPECT_EQ(line.view(), "thai");
  EXPECT_EQ(line.lang(), "zh");
  EXPECT_EQ(line.dataDir(), "/tmp/b");
  EXPECT_EQ(line.screenshot(), "s.png");
  EXPECT_EQ(line.benchFrames(), 120);
  EXPECT_EQ(line.archiveDir(), "/tmp/a");
  EXPECT_EQ(line.assets(), "/opt/a");
  EXPECT_EQ(CommandLine::Parse({}).assets(), "");
  // The 120 belongs to --bench-frames and must not count as a given number of seconds.
  EXPECT_FALSE(line.secondsGiven());
  EXPECT_FALSE(line.demo());
  // Unlike 0 seconds, 0 frames is refused. An empty text after the equals sign is an error, not a
  // way to say "unset".
  for (const std::vector<std::string_view>& bad : std::vector<std::vector<std::string_view>>{
           {"--bench-frames", "0"}, {"--bench-frames", "many"}, {"--screenshot="}, {"--data-dir="}, {"--archive-dir="},
           {"--assets="}, {"--assets"}})
    EXPECT_FALSE(CommandLine::Parse(bad).ok()) << bad[0];
}

TEST(CommandLineTest, ParsesArgvAfterTheProgramName) {
  const char* argv[] = {"bistro", "--headless", "--seconds", "4"};
  // The count of 4 includes the program name; read as an argument, it would be refused as 'play'
  // is above.
  const CommandLine line = CommandLine::Parse(4, argv);
  ASSERT_TRUE(line.ok()) << line.error();
  EXPECT_TRUE(line.headless());
  EXPECT_DOUBLE_EQ(line.seconds(), 4);
}

}  // namespace
}  // namespace app
