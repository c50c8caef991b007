// The platform client's settings: read once from the encrypted "ClientConfig" resource,
// then layered at run time with the native, server and third layers (third highest).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "foundation/json/Json.h"

namespace GameClient {

class ClientConfig {
 public:
  static constexpr std::string_view RESOURCE_NAME = "ClientConfig";

  // Settings read from the resource only (Set); the layers never change them.
  std::string Version;
  int VersionCode = 0;
  bool TVMode = false;
  bool Log = false;
  bool ShowFPS = false;
  std::string PexaAppID;
  // The service platform's base address ("" keeps the game offline); --services and
  // BISTRO_SERVICES override it (PexaCenter::SetServicesOverride).
  std::string PexaURL;

  // Settings derived from the layers (Update); they keep these defaults until the first
  // layer update.
  std::string TypeName = "test";
  bool CanAutoLogin = false;
  bool SupportPay = false;
  bool SupportQuit = false;
  bool SupportReview = false;
  bool UseOrvo = false;
  std::string OrvoAppID;
  bool IsZavaviro = false;
  bool IsConnectSNS = false;
  bool SupportIAP = false;
  bool SupportFeedback = true;
  bool SupportUserCenter = true;
  bool SupportCDKey = false;
  bool SupportQRCode = false;
  bool SupportShare = true;
  bool SupportLeaderboard = false;
  bool SupportSNS = false;
  bool SupportMoreGame = false;
  bool SupportScan = false;
  std::optional<std::string> CheckUpdateURL;
  std::optional<std::string> FeedbackURL;
  std::string ShareURL;
  foundation::JRef<foundation::JArray> AdHideTime;  // null when no layer has one
  float notouch_ad_timer = 90;
  float notouch_ad_rate = 0.5f;
  float setting_ad_rate = 0.5f;
  float unlock_restaurant_ad_rate = 0.5f;

  // The three layers, each starting empty.
  foundation::JRef<foundation::JObject> NativeConfig = foundation::JObject::New();
  foundation::JRef<foundation::JObject> ServerConfig = foundation::JObject::New();
  foundation::JRef<foundation::JObject> ThirdConfig = foundation::JObject::New();

  // Raised after every layer update, once the settings are recomputed.
  engine::Event<> OnChange;

  ClientConfig() = default;
  ClientConfig(const ClientConfig&) = delete;
  ClientConfig& operator=(const ClientConfig&) = delete;

  // A new configuration from the shipped resource. A missing resource or key asset, bad
  // Base64, a wrong key or a text that is not a JSON object each log one clear line and
  // give the defaults, so the game still starts.
  static std::unique_ptr<ClientConfig> Load();
  // The resource's JSON object, or an empty object (after a log line) when it cannot be read.
  static foundation::JRef<foundation::JObject> ReadResource();

  // Reads the resource-only settings from data and follows the service platform's remote
  // configuration into the server layer. The derived settings are left alone.
  void Set(const foundation::JObject& data);

  // Deep-merge a non-null config into the layer and recompute; OnChange is raised either way.
  void UpdateNativeConfig(const foundation::JRef<foundation::JObject>& config);
  void UpdateServerConfig(const foundation::JRef<foundation::JObject>& config);
  void UpdateThirdConfig(const foundation::JRef<foundation::JObject>& config);

  // The value of name in the third layer when valid (present, not null), else in the
  // server layer when valid, else in the native layer (possibly an absent value).
  foundation::JRef<foundation::JToken> operator[](std::string_view name) const;

  // {"TVMode", "Log", "ShowFPS", "PexaAppID"}.
  foundation::JRef<foundation::JObject> ToJson() const;

 private:
  void UpdateLayer(foundation::JObject& layer, const foundation::JRef<foundation::JObject>& config);
  void Update();

  engine::Subscription _serverConfigFeed;
};

}  // namespace GameClient
