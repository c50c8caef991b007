// The application description the service platform asks for; each member is read anew
// whenever it is needed (the analytics module supplies the real one).
#pragma once

#include <string>

#include "foundation/json/Json.h"

namespace GameClient {

class IPexaConfig {
 public:
  virtual ~IPexaConfig() = default;
  virtual std::string AppID() const = 0;
  virtual std::string UDID() const = 0;
  virtual std::string PkgType() const = 0;
  virtual std::string PkgVersion() const = 0;
  virtual foundation::JRef<foundation::JObject> DeviceInfo() const = 0;
};

}  // namespace GameClient
