/*
 * Checks the description of the app that is handed to the service platform. Its values come from
 * functions that are called on each read, so a later change shows without building a new object.
 * Any source may be left out and then gives a plain default.
 */
#include "client/analytics/PexaConfig.h"

#include <gtest/gtest.h>

namespace GameClient {
namespace {

TEST(PexaConfigTest, VersionTwelveWithoutAPatchIsTwelveDotMinusOne) {
  int versionCode = 12;
  // The version source captures the local variable by reference, which lets the test change the
  // number behind the finished object. The patch source is left empty, so the version reads as 12,
  // a dot and -1.
  PexaConfig config({.appId = [] { return std::string("bistro-app"); },
                     .deviceId = [] { return std::string("device-1"); },
                     .pkgType = [] { return std::string("gp"); },
                     .versionCode = [&versionCode] { return versionCode; },
                     .patchVersionCode = {},
                     .deviceInfo = [] { return foundation::JObject::Parse(R"({"model":"desk"})"); }});
  EXPECT_EQ(config.PkgVersion(), "12.-1");
  EXPECT_EQ(config.AppID(), "bistro-app");
  EXPECT_EQ(config.UDID(), "device-1");
  EXPECT_EQ(config.PkgType(), "gp");
  EXPECT_EQ(config.DeviceInfo()->ToString(), R"({"model":"desk"})");
  versionCode = 13;  // read anew every time
  EXPECT_EQ(config.PkgVersion(), "13.-1");
}

TEST(PexaConfigTest, APatchVersionIsJoinedAndEmptySourcesReadAsNothing) {
  // Sources not named here stay empty functions, and reading the version does not need them.
  PexaConfig patched({.versionCode = [] { return 12; }, .patchVersionCode = [] { return 3; }});
  EXPECT_EQ(patched.PkgVersion(), "12.3");
  const PexaConfig empty({});
  EXPECT_EQ(empty.AppID(), "");
  // With no version source the number is 0, and the missing patch is -1 as before.
  EXPECT_EQ(empty.PkgVersion(), "0.-1");
  // Without a source the device information is an empty object rather than null, so callers can
  // read it directly.
  ASSERT_TRUE(empty.DeviceInfo());
  EXPECT_EQ(empty.DeviceInfo()->Count(), 0);
}

}  // namespace
}  // namespace GameClient
