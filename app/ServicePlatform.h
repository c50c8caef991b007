// Starts the service platform for a run of the program: the client configuration from its
// resource, the base address (--services, else BISTRO_SERVICES, else the configuration's; none
// keeps the game offline) and PexaCenter with the desktop's application description.
// The analytics module of the platform client takes the start over once it exists.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/event/Subscription.h"

namespace GameClient {
class ClientConfig;
}

namespace engine {
class World;
}

namespace app {

class ServicePlatform {
 public:
  static constexpr const char* kEnvironmentVariable = "BISTRO_SERVICES";
  // How long, in real time, the end of a headless run waits for requests still in flight.
  static constexpr int kFinishMilliseconds = 3000;

  ServicePlatform(const CommandLine& options, engine::World& world);
  ~ServicePlatform();
  ServicePlatform(const ServicePlatform&) = delete;
  ServicePlatform& operator=(const ServicePlatform&) = delete;

  // The override of the configuration's address: the option, else the environment; empty
  // leaves the configuration's.
  static std::string ChooseAddress(const std::string& option, const char* environment);

  // Lets the requests in flight finish (bounded), for runs on the fixed clock that end
  // faster than the network answers.
  void Finish(engine::World& world);
  void WriteReport(std::ostream& out) const;

 private:
  std::unique_ptr<GameClient::ClientConfig> _config;
  engine::Subscription _configReceived;
  bool _remoteConfigReceived = false;
};

}  // namespace app
