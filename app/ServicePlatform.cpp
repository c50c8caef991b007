/*
 * Connects the game to its service platform as a desktop device. The constructor loads the client
 * configuration, settles the services address, subscribes to the remote configuration and only
 * then starts PexaCenter and sets the account. Finish pumps the outstanding requests at the end of
 * a run, and WriteReport sums up the session, including the log entries still on disk.
 */
#include "app/ServicePlatform.h"

#include <chrono>
#include <cstdlib>
#include <ostream>

#include "client/ClientConfig.h"
#include "client/PexaCenter.h"
#include "client/PexaFiles.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WebRequests.h"

namespace app {
namespace {

using foundation::JObject;
using foundation::JRef;

// The desktop stands in for the phone: a random device ID kept with the preferences.
std::string DesktopDeviceID() {
  static constexpr std::string_view kKey = "desktop_device_id";
  engine::PreferenceStore& store = engine::PreferenceStore::Shared();
  // An empty string counts as no ID yet. The new one is stored at once, so later calls, such as
  // those for UDID and the account, return the same value.
  std::string id = store.GetString(kKey);
  if (!id.empty()) return id;
  id = GameClient::PexaCenter::NewGuid();
  store.SetString(kKey, id);
  return id;
}

class DesktopDescription : public GameClient::IPexaConfig {
 public:
  explicit DesktopDescription(const GameClient::ClientConfig& config) : _config(config) {}
  std::string AppID() const override { return _config.PexaAppID; }
  std::string UDID() const override { return DesktopDeviceID(); }
  std::string PkgType() const override { return "desktop"; }
  // The version code and the patch version code, which is -1 with no patch updater.
  std::string PkgVersion() const override { return std::to_string(_config.VersionCode) + ".-1"; }
  JRef<JObject> DeviceInfo() const override {
    JRef<JObject> info = JObject::New();
    info->Set("platform", foundation::JToken::Create(std::string("desktop")));
    return info;
  }

 private:
  // Held by reference, so the configuration must outlive this description.
  const GameClient::ClientConfig& _config;
};

}  // namespace

// The command line wins over the environment. The null check matters because getenv returns null
// for an unset variable, from which no std::string may be built; the result is then empty.
std::string ServicePlatform::ChooseAddress(const std::string& option, const char* environment) {
  if (!option.empty()) return option;
  return environment != nullptr ? environment : "";
}

ServicePlatform::ServicePlatform(const CommandLine& options, engine::World& world) {
  _config = GameClient::ClientConfig::Load();
  GameClient::PexaCenter::SetServicesOverride(ChooseAddress(options.services(), std::getenv(kEnvironmentVariable)));
  // Subscribed before Init so that no configuration announced from there on is missed. An empty
  // object does not count as received.
  _configReceived = GameClient::PexaCenter::OnConfigInited().Subscribe([this](const JRef<JObject>& config) {
    if (config->Count() > 0) _remoteConfigReceived = true;
  });
  const std::string address = GameClient::PexaCenter::BaseAddress();
  engine::Log::Info("[PexaCenter] ", address.empty() ? "offline: no services address set" : "services at " + address);
  engine::WebRequests::Of(world);  // the requests are polled from the first frame on
  GameClient::PexaCenter::Init(std::make_shared<DesktopDescription>(*_config));
  GameClient::PexaCenter::SetAccount(DesktopDeviceID(), "none");
}

ServicePlatform::~ServicePlatform() = default;

void ServicePlatform::Finish(engine::World& world) {
  engine::WebRequests& requests = engine::WebRequests::Of(world);
  // A steady clock keeps the limit right when the system time is changed. The deadline is checked
  // only between rounds, so the last wait and poll may run slightly past it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFinishMilliseconds);
  while (requests.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    requests.WaitForActivity(50);
    requests.Poll();
  }
}

void ServicePlatform::WriteReport(std::ostream& out) const {
  using GameClient::PexaCenter;
  const GameClient::PexaFiles files(engine::DataDirectory::Path());
  int waiting = 0;
  // Adds up the entries of every log file: files holding 3 and 5 entries give 8 waiting.
  for (std::int64_t number : files.LogFiles()) waiting += files.ReadArray(files.LogFile(number))->Count();
  const std::string address = PexaCenter::BaseAddress();
  out << "  service platform: " << (address.empty() ? "offline" : address) << ", session "
      << PexaCenter::SessionID() << ", " << waiting << " log entries waiting, remote configuration "
      << (_remoteConfigReceived ? "received" : "not received") << "\n";
}

}  // namespace app
