// The desktop host's own settings, read from the asset "host/settings" (a JSON object):
// the "Config" and "LoginData" its initialisation answers with, the channel and package
// names, the pages behind review, more games and the user centre, and the analytics
// file's size limit. Anything missing or unreadable takes the default, with a log line.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/json/Json.h"

namespace host {

struct HostSettings {
  static constexpr const char* kAsset = "host/settings";

  foundation::JRef<foundation::JObject> Config = foundation::JObject::New();
  // The local platform account; its "openid" is filled from the device ID when absent.
  foundation::JRef<foundation::JObject> LoginData = foundation::JObject::New();
  std::string ChannelName = "desktop";
  std::string PkgType = "desktop";
  std::string ReviewURL;
  std::string MoreGameURL;
  std::string UserCenterURL;
  std::string MarketURL;
  // The analytics file is rotated once it reaches this size.
  std::int64_t AnalyticsMaxBytes = 1 << 20;

  // The settings in the asset, or the defaults when it is missing or broken.
  static HostSettings Load();
  // The settings in one JSON text (the defaults where it says nothing usable).
  static HostSettings FromText(std::string_view text);
};

}  // namespace host
