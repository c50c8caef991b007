// The client of the service platform: play sessions, the usage log kept in files under the
// data directory ("pexa/..."), its batched upload, heartbeats and the remote configuration.
//
// The platform state is static (one platform per program); the component, on its own
// persistent object "PexaCenter", drives the upload, heartbeat and alive timers every frame
// on unscaled time. Requests go to the base address: the override (--services,
// BISTRO_SERVICES) when set, else the client configuration's; with neither the platform is
// offline, every request fails at once as a transport error and the log files wait.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/IPexaConfig.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/platform/WebRequest.h"
#include "foundation/json/Json.h"

namespace GameClient {

class PexaCenter : public engine::Component {
 public:
  static constexpr int SESSION_INTERVAL = 30;
  static constexpr int LOG_BATCH_LIMIT = 50;
  static constexpr int LOG_SEND_INTERVAL = 5;
  // Old log files are deleted once this many seconds old (fourteen days).
  static constexpr std::int64_t LOG_AGE_LIMIT = 14 * 24 * 3600;
  static constexpr std::string_view OBJECT_NAME = "PexaCenter";
  static constexpr std::string_view kResponseFormatError = "Response format error!";

  // (network error, error text, payload); an empty text stands for none.
  using RequestCallback =
      std::function<void(const std::string& error, const std::string& errorText, const foundation::JRef<foundation::JToken>& payload)>;

  // Raised with the remote configuration at every Init and after every upload answer
  // whose payload is an object; the client configuration's server layer follows it.
  static engine::Event<const foundation::JRef<foundation::JObject>&>& OnConfigInited();

  // --- the base address
  static void SetConfiguredAddress(std::string address);
  static void SetServicesOverride(std::string address);
  static std::string BaseAddress();
  // The update-check and feedback addresses, nothing while offline.
  static std::optional<std::string> CheckUpdateURL();
  static std::optional<std::string> FeedBackURL();

  // --- the platform
  static void Init(std::shared_ptr<const IPexaConfig> config);
  static void SetAccount(const std::string& uid, const std::string& name);
  static void SetValid() {}
  // Posts {"P": params}, raw DEFLATE, to the base address + "/api/" + the action in lower
  // case with '.' as '/', and reads the answer {"E", "P"}.
  static void RequestAPI(std::string_view action, const foundation::JRef<foundation::JObject>& params,
                         RequestCallback cb);
  // Starts an upload of the oldest log file; false when none is started.
  static bool SendLogs();

  // --- state, for the client and for tests
  static const foundation::JRef<foundation::JObject>& Config();
  static const std::string& CurUid();
  static const std::string& SessionID();
  static std::int64_t SessionStart();
  static int HbInterval();
  static bool IsSendingLog();
  static std::filesystem::path CurLogFile();
  // A new random GUID as 32 lower-case hexadecimal digits.
  static std::string NewGuid();
  // Unix time in whole seconds; tests replace the clock (an empty function restores it).
  static std::int64_t NowTime();
  static void SetClock(std::function<std::int64_t()> clock);
  // The limits of the platform's requests (tests shorten them).
  static void SetRequestLimits(const engine::WebRequestLimits& limits);
  // Forgets the platform's state (not the files, the addresses, the clock or the limits):
  // the next Init reads the files again.
  static void Reset();

 protected:
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  float _heartbeatTimer = 0;
  float _checkSendLogTimer = 0;
  float _setAliveTimer = 0;
  std::int64_t _aliveWritten = 0;  // the second the session file was last given
  std::int64_t _lastSendLog = 0;
};

}  // namespace GameClient
