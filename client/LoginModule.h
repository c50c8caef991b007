// The client's login: the platform's own (through the host) by default, or the maker's
// account service when the configuration says UseOrvo or an account from an earlier login
// is stored; then the start waits for the automatic login, and an account not yet bound
// to a verified identity is asked for it.
#pragma once

#include <functional>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
#include "foundation/json/Json.h"

namespace GameClient {

class Client;

class LoginModule : public BaseModule {
 public:
  using LoginCallback = std::function<void(foundation::JRef<foundation::JObject>)>;

  explicit LoginModule(Client& client) : _client(client) {}

  void Init(std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override;

  // With the account service, the account dialog's login panel (cb gets its result);
  // otherwise the host's login.
  void Login(bool isAuto, LoginCallback cb);
  void Logout();
  void OpenUserCenter();

  // Whether the account service is in use and has an address it may be reached at.
  bool UsesAccountService() const;

  // The current login, or null.
  foundation::JRef<foundation::JObject> LoginData;

 private:
  Client& _client;
  NativeDelegate::EventHandler _onLogout;
};

}  // namespace GameClient
