// The client's analytics module (the name is spelled so): it starts the service platform
// and tells it the account, and hands every statistics event to the host's analytics
// through the native bridge, its values normalised to texts and numbers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/BaseModule.h"
#include "client/analytics/StatEventParams.h"

namespace GameClient {

class Client;
class PexaConfig;

class AnalytcsModule : public BaseModule {
 public:
  explicit AnalytcsModule(Client& client) : _client(client) {}

  // In this order: asks the bridge for tracking permission (the answer is not needed), starts
  // the service platform with a new PexaConfig, sets the account (the device ID, "none"),
  // then calls cb.
  void Init(std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}

  // Reports the event to the host; the label is not used. A host that fails is logged and
  // the game goes on (a statistic never stops a purchase).
  void Event(std::string_view id, std::string_view label, const StatParams* param);
  void Event(std::string_view id, std::string_view label, const StatParams& param) { Event(id, label, &param); }
  // The account the service platform logs sessions for.
  void SetAccount(const std::string& id, const std::string& name);
  void SetValid();

  // The application description the module gives the service platform: the client's
  // configuration and the bridge, read anew whenever the platform asks.
  static std::shared_ptr<PexaConfig> MakePexaConfig();

 private:
  Client& _client;
};

}  // namespace GameClient
