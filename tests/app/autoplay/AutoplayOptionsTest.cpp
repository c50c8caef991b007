#include <gtest/gtest.h>

#include <string>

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
  for (const char* bad : {"--autoplay-report=", "--autoplay-plot=", "--autoplay=yes"})
    EXPECT_FALSE(CommandLine::Parse({bad}).ok()) << bad;
  EXPECT_FALSE(CommandLine::Parse({"--seconds", "604801"}).ok());
  const std::string usage = CommandLine::Usage();
  for (const char* option : {"--autoplay ", "--autoplay-report FILE", "--autoplay-plot FILE"})
    EXPECT_NE(usage.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace app
