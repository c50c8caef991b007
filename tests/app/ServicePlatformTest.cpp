/*
 * Checks how the service address is chosen, and that a game with no address given still plays and
 * keeps its log entries for later.
 */
#include "app/ServicePlatform.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/GameSession.h"
#include "support/ScopedPreferenceStore.h"

namespace app {
namespace {

TEST(ServicePlatformTest, TheOptionWinsOverTheEnvironmentAndNeitherLeavesTheConfiguration) {
  EXPECT_EQ(ServicePlatform::ChooseAddress("http://a:1", "http://b:2"), "http://a:1");
  EXPECT_EQ(ServicePlatform::ChooseAddress("", "http://b:2"), "http://b:2");
  // A null pointer is what getenv gives for an unset variable; it counts the same as an empty one.
  EXPECT_EQ(ServicePlatform::ChooseAddress("", nullptr), "");
  EXPECT_EQ(ServicePlatform::ChooseAddress("", ""), "");
}

TEST(ServicePlatformTest, AnOfflineRunPlaysAndKeepsItsSessionEntries) {
  test::ScopedPreferenceStore store;
  GameSession session(CommandLine::Parse({"--headless"}));
  session.RunFixed(10);
  std::ostringstream report;
  session.WriteReport(report);
  EXPECT_NE(report.str().find("service platform: offline"), std::string::npos) << report.str();
  // The leading space matters: without it, a count such as 10 would match too.
  EXPECT_EQ(report.str().find(" 0 log entries waiting"), std::string::npos) << report.str();
}

}  // namespace
}  // namespace app
