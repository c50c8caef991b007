// Who this desktop is, as the host tells the game: a stable device ID made from the
// machine ID keyed by the application ID (so apps cannot match IDs and the machine ID
// never leaves the host), and the device description.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/Json.h"

namespace host {

class DeviceIdentity {
 public:
  // HMAC-SHA-256 of the application ID keyed by the machine ID, written as a UUID
  // (version 4 and variant bits set); the all-zero ID when the machine has no ID, so the
  // game falls back to the engine's identifier.
  static std::string DeviceID(const std::optional<std::string>& machineId, std::string_view applicationId);
  static constexpr std::string_view kNoID = "00000000-0000-0000-0000-000000000000";

  // {"os", "osVersion", "cpu", "cores", "screen", "locale", "model"}.
  static foundation::JRef<foundation::JObject> DeviceInfo();
};

}  // namespace host
