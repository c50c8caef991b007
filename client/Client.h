// The platform client: the one container of the platform modules, on an object of its own
// ("Client") that survives scene loads. Made by Create, which loads the configuration;
// Init adds the modules in their fixed order and prepares them one after another, then
// tells each that all are ready. Everything else reaches the platform through Ins().
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class World;
}

namespace GameClient {

class AdsModule;
class AnalytcsModule;
class BaseModule;
class ClientConfig;
class EventModule;
class IAPModule;
class LoginModule;
class NativeModule;
class NotificationModule;
class WordFilterModule;

class Client : public engine::Component {
 public:
  static constexpr const char* kObjectName = "Client";
  static constexpr const char* kBootScene = "Menu";

  Client();
  ~Client() override;

  // The one live client, or null.
  static Client* Ins();
  static bool IsInited();
  bool Inited() const { return _inited; }

  // A new object "Client" kept across scene loads, with a client on it (its Config loaded);
  // it becomes Ins().
  static Client& Create(engine::World& world);

  // The initialisation sequence; cb (may be null) runs at its end, before Inited turns true.
  void Init(std::function<void()> cb);
  // Destroys every root object of every scene, this client with them, and loads "Menu".
  void RestartGame();
  // Destroys the client's object (and with it the modules).
  void Destroy();

  std::unique_ptr<ClientConfig> Config;
  std::vector<BaseModule*> modList;
  NativeModule* Native = nullptr;
  EventModule* Event = nullptr;
  AdsModule* Ads = nullptr;
  AnalytcsModule* Analytcs = nullptr;
  LoginModule* Login = nullptr;
  IAPModule* IAP = nullptr;
  NotificationModule* Notification = nullptr;
  WordFilterModule* WordFilter = nullptr;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  void AddModules();
  template <typename M, typename... Args>
  M* AddModule(Args&... args);
  void Finish(const std::function<void()>& cb);

  std::vector<std::unique_ptr<BaseModule>> _modules;
  bool _inited = false;
};

}  // namespace GameClient
