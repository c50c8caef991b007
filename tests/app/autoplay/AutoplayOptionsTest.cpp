/*
 * Checks how the command line reads the autoplay options: values given as a separate argument or
 * after an equals sign, the defaults, and the values it must refuse.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(AutoplayOptionsTest, TheHeadlessPlayerAndItsFiles) {
  const CommandLine line = CommandLine::Parse(
      {"--headless", "--autoplay", "--seconds", "172800", "--autoplay-report", "r.json", "--autoplay-plot=e.png"});
  ASSERT_TRUE(line.ok()) << line.error();
  EXPECT_TRUE(line.autoplay());
  EXPECT_EQ(line.seconds(), 172800);
  EXPECT_EQ(line.autoplayReport(), "r.json");
  EXPECT_EQ(line.autoplayPlot(), "e.png");
  EXPECT_FALSE(CommandLine::Parse({}).autoplay());
  EXPECT_EQ(CommandLine::Parse({}).autoplayStep(), CommandLine::kDefaultAutoplayStep);
  // A step may be a decimal or a fraction of one: "1/20" gives 0.05.
  const std::pair<const char*, double> steps[] = {{"1/20", 0.05}, {"1/60", 1.0 / 60}, {"0.1", 0.1}, {"1/240", 1.0 / 240}};
  for (const auto& [given, step] : steps)
    EXPECT_DOUBLE_EQ(CommandLine::Parse({"--autoplay-step", given}).autoplayStep(), step) << given;
  // 1/240 above is accepted and 1/241 is not, 0.1 is accepted and 0.3 is not, so these pin down
  // both ends of the range.
  for (const char* bad : {"--autoplay-report=", "--autoplay-plot=", "--autoplay=yes", "--autoplay-step=1/3",
                          "--autoplay-step=1/241", "--autoplay-step=0.3", "--autoplay-step=1/0", "--autoplay-step=0",
                          "--autoplay-step=1/20.5", "--autoplay-step=fast"})
    EXPECT_FALSE(CommandLine::Parse({bad}).ok()) << bad;
  // One second more than seven days (7 x 86400 = 604800).
  EXPECT_FALSE(CommandLine::Parse({"--seconds", "604801"}).ok());
  const std::string usage = CommandLine::Usage();
  // The space after "--autoplay" keeps the longer option names from satisfying the first search.
  for (const char* option : {"--autoplay ", "--autoplay-report FILE", "--autoplay-plot FILE", "--autoplay-step S"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace app
