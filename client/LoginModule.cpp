/*
 * Routes login and account requests either to the account service or to the host's own login.
 * UsesAccountService decides this anew at each call from the shared configuration, which Init may
 * change first. Init calls its callback on both paths: at once for the host's login, after the
 * automatic login's answer for the account service.
 */
#include "client/LoginModule.h"

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/Defines.h"
#include "client/NativeModule.h"
#include "client/OVPassLogin.h"
#include "client/OVPassUI.h"
#include "engine/core/Log.h"

namespace GameClient {

using foundation::JObject;
using foundation::JRef;

void LoginModule::Init(std::function<void()> cb) {
  // The handler does nothing, but as a subscriber it makes the logout event count as listened to.
  // It is kept in a member because Destroy must hand the same one to RemoveEvent.
  _onLogout = NativeDelegate::Events::MakeHandler([](JRef<JObject>) {});
  _client.Native->RegisterEvent(Defines::LogoutEvent, _onLogout);
  if (OVPassLogin::DropStoredPassword())
    engine::Log::Info("[OVPass] a password kept by an earlier version was removed; the login token is kept instead");
  ClientConfig& config = *_client.Config;
  // A stored account name switches the service on even when the configuration does not ask for it.
  if (!config.UseOrvo) config.UseOrvo = !OVPassLogin::Username().empty();
  if (!UsesAccountService()) {
    std::string why;
    if (config.UseOrvo && OVPassLogin::BaseAddress(&why).empty())
      engine::Log::Info("[OVPass] the account service is not used: ", why);
    if (cb) cb();
    return;
  }
  OVPassLogin::SetAppID(config.OrvoAppID);
  OVPassLogin::AutoLogin([this, cb = std::move(cb)](JRef<JObject> data) {
    // A refused login stores null here, replacing any login data the host reported earlier.
    LoginData = data;
    engine::Log::Info("[OVPass] automatic login ", data ? "done" : "not made (no stored login, or it was refused)");
    if (cb) cb();
    // The card dialog opens after cb, so the waiting start-up step is not held up by it.
    if (LoginData && !OVPassLogin::isBindCard()) OVPassUI::Show(OVPassLogin::AppID(), nullptr, OVPassUIType::BindCard);
  });
}

// Without an address the account service cannot be reached at all: the host's login stands.
bool LoginModule::UsesAccountService() const {
  return _client.Config->UseOrvo && !OVPassLogin::BaseAddress().empty();
}

void LoginModule::Destroy() {
  if (_client.Native != nullptr && _onLogout) _client.Native->RemoveEvent(Defines::LogoutEvent, _onLogout);
}

void LoginModule::Login(bool isAuto, LoginCallback cb) {
  if (UsesAccountService()) {
    OVPassUI::Show(_client.Config->OrvoAppID, std::move(cb), OVPassUIType::Login);
    return;
  }
  JRef<JObject> ext = JObject::New();
  ext->Add("autoVisitor", isAuto);
  ext->Add("deviceid", _client.Native->GetDeviceID());
  _client.Native->Login(ext, [cb = std::move(cb)](JRef<JObject> reply) {
    if (cb) cb(reply);
  });
}

void LoginModule::Logout() { _client.Native->Logout(); }

void LoginModule::OpenUserCenter() {
  if (!UsesAccountService()) {
    _client.Native->OpenUserCenter();
    return;
  }
  OVPassLogin::SetAppID(_client.Config->OrvoAppID);
  OVPassLogin::OpenUserCenter();
}

}  // namespace GameClient
