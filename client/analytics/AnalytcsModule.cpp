#include "client/analytics/AnalytcsModule.h"

#include <exception>
#include <memory>
#include <utility>
#include <variant>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/PexaCenter.h"
#include "client/analytics/PexaConfig.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequests.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JToken.h"

namespace GameClient {

using foundation::JObject;
using foundation::JRef;

namespace {

// What the live client gives, or fallback while there is none (between a restart's two
// clients) or when the host fails to answer (logged).
template <typename T, typename Read>
std::function<T()> FromClient(Read read, T fallback) {
  return [read, fallback] {
    Client* client = Client::Ins();
    if (!client || !client->Config || !client->Native) return fallback;
    try {
      return read(*client);
    } catch (const std::exception& e) {
      engine::Log::Error("the application description for the service platform: the host failed (", e.what(), ")");
      return fallback;
    }
  };
}

}  // namespace

// Each member looks the client up again, so the description outlives a restart's client.
std::shared_ptr<PexaConfig> AnalytcsModule::MakePexaConfig() {
  return std::make_shared<PexaConfig>(PexaConfig::Sources{
      .appId = FromClient<std::string>([](Client& c) { return c.Config->PexaAppID; }, {}),
      .deviceId = FromClient<std::string>([](Client& c) { return c.Native->GetDeviceID(); }, {}),
      .pkgType = FromClient<std::string>([](Client& c) { return c.Native->GetPkgType(); }, {}),
      .versionCode = FromClient<int>([](Client& c) { return c.Config->VersionCode; }, 0),
      // The patch updater is switched off, so it never holds a patch index.
      .patchVersionCode = [] { return -1; },
      .deviceInfo = FromClient<JRef<JObject>>([](Client& c) { return c.Native->GetDeviceInfo(); }, JRef<JObject>()),
  });
}

void AnalytcsModule::Init(std::function<void()> cb) {
  NativeModule& native = *_client.Native;
  native.RequestTracking([](const JRef<JObject>&) {});
  const std::string address = PexaCenter::BaseAddress();
  engine::Log::Info("[PexaCenter] ", address.empty() ? "offline: no services address set" : "services at " + address);
  engine::WebRequests::Of(_client.world());  // the platform's requests are polled from the next frame on
  PexaCenter::Init(MakePexaConfig());
  std::string deviceId;
  try {
    deviceId = native.GetDeviceID();
  } catch (const std::exception& e) {
    deviceId = engine::Application::DeviceUniqueIdentifier();
    engine::Log::Error("the host gave no device ID (", e.what(), "); the account is the engine's device ID");
  }
  SetAccount(deviceId, "none");
  if (cb) cb();
}

void AnalytcsModule::Event(std::string_view id, std::string_view, const StatParams* param) {
  JRef<JObject> map = JObject::New();
  if (param) {
    for (const auto& [key, value] : NormaliseStatParams(*param))
      std::visit([&map, &key](const auto& v) { map->Add(key, foundation::JToken::Create(v)); }, value);
  }
  try {
    _client.Native->ReportEvent(id, param ? map : nullptr);
  } catch (const std::exception& e) {
    engine::Log::Error("the host did not take the statistics event \"", id, "\": ", e.what());
  }
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) { PexaCenter::SetAccount(id, name); }

void AnalytcsModule::SetValid() { PexaCenter::SetValid(); }

}  // namespace GameClient
