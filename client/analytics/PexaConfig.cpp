/*
 * Answers each question about the application by calling the matching source at that moment, with
 * a fixed fallback for a source left empty.
 */
#include "client/analytics/PexaConfig.h"

namespace GameClient {
namespace {
// Tests the source first, because calling an empty std::function throws std::bad_function_call.
template <typename T>
T Read(const std::function<T()>& source, T fallback) {
  return source ? source() : std::move(fallback);
}
}  // namespace

std::string PexaConfig::AppID() const { return Read(_sources.appId, std::string()); }

std::string PexaConfig::UDID() const { return Read(_sources.deviceId, std::string()); }

std::string PexaConfig::PkgType() const { return Read(_sources.pkgType, std::string()); }

std::string PexaConfig::PkgVersion() const {
  return std::to_string(Read(_sources.versionCode, 0)) + "." + std::to_string(Read(_sources.patchVersionCode, -1));
}

foundation::JRef<foundation::JObject> PexaConfig::DeviceInfo() const {
  foundation::JRef<foundation::JObject> info = Read(_sources.deviceInfo, foundation::JRef<foundation::JObject>());
  // A source that is set can still return null; that becomes an empty object as well.
  return info ? info : foundation::JObject::New();
}

}  // namespace GameClient
