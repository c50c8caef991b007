/*
 * Checks that the device id depends on the machine id and the app name alone, and that the device
 * description carries its expected keys.
 */
#include "host/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <regex>

namespace host {
namespace {

TEST(DeviceIdentityTest, TheIdIsStablePerAppAndNeverShowsTheMachineId) {
  const std::string machine = "0123456789abcdef0123456789abcdef";
  const std::string id = DeviceIdentity::DeviceID(machine, "com.bistro.idle");
  EXPECT_EQ(id, DeviceIdentity::DeviceID(machine, "com.bistro.idle"));
  EXPECT_NE(id, DeviceIdentity::DeviceID(machine, "com.other.app"));
  // The fixed 4 and the 8, 9, a or b are the version and variant digits of a random-style UUID.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << id;
  std::string digits = id;
  // Without the dashes, a copied run of digits is found even where it crosses a group boundary.
  std::erase(digits, '-');
  EXPECT_EQ(digits.find(machine.substr(0, 8)), std::string::npos);
  EXPECT_EQ(DeviceIdentity::DeviceID(std::nullopt, "com.bistro.idle"), DeviceIdentity::kNoID);
}

TEST(DeviceIdentityTest, TheDescriptionNamesTheSystemCpuScreenAndLocale) {
  const auto info = DeviceIdentity::DeviceInfo();
  for (const char* key : {"os", "osVersion", "cpu", "cores", "screen", "locale"})
    EXPECT_TRUE(info->ContainsKey(key)) << key;
}

}  // namespace
}  // namespace host
