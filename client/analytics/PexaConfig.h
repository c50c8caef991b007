// The application's description for the service platform: its app ID, the device ID, the
// package type and version, and the device facts. Every member is read anew from its
// source each time the platform asks, so a changed configuration shows at once.
#pragma once

#include <functional>
#include <string>

#include "foundation/json/JObject.h"

namespace GameClient {

class PexaConfig {
 public:
  // Where the members come from; the client fills them in from its configuration, the
  // native bridge and the patch updater. A source left empty reads as "" (texts), 0 (the
  // version code), -1 (the patch version code: no patch) or an empty object.
  struct Sources {
    std::function<std::string()> appId = {};             // Config.PexaAppID
    std::function<std::string()> deviceId = {};          // Native.GetDeviceID()
    std::function<std::string()> pkgType = {};           // Native.GetPkgType()
    std::function<int()> versionCode = {};               // Config.VersionCode
    std::function<int()> patchVersionCode = {};          // the patch updater's, -1 without a patch
    std::function<foundation::JRef<foundation::JObject>()> deviceInfo = {};  // Native.GetDeviceInfo()
  };

  explicit PexaConfig(Sources sources) : _sources(std::move(sources)) {}

  std::string AppID() const;
  std::string UDID() const;
  std::string PkgType() const;
  // The version code and the patch version code joined by ".": "12.-1" for version 12
  // with no patch.
  std::string PkgVersion() const;
  foundation::JRef<foundation::JObject> DeviceInfo() const;

 private:
  Sources _sources;
};

}  // namespace GameClient
