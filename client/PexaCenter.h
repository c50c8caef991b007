// The client of the service platform: play sessions, the usage log kept in files under the
// data directory ("pexa/..."), its batched upload, heartbeats and the remote configuration.
#pragma once

#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "foundation/json/Json.h"

namespace GameClient {

class PexaCenter {
 public:
  // Raised with the remote configuration at every Init and after every upload answer
  // whose payload is an object; the client configuration's server layer follows it.
  static engine::Event<const foundation::JRef<foundation::JObject>&>& OnConfigInited();

  // --- the base address: the override (--services, BISTRO_SERVICES) when set, else the
  // address of the client configuration; with neither the platform is offline.
  static void SetConfiguredAddress(std::string address);
  static void SetServicesOverride(std::string address);
  static std::string BaseAddress();

  // The update-check and feedback addresses, nothing while offline.
  static std::optional<std::string> CheckUpdateURL();
  static std::optional<std::string> FeedBackURL();
};

}  // namespace GameClient
