/*
 * Loads the encrypted settings resource and keeps the derived settings in step with three run-time
 * layers. Load runs ReadResource, which undoes Base64, then DES, then parses JSON, and passes the
 * result to Set, which also subscribes to the service's configuration. Layer updates share
 * UpdateLayer: merge, recompute through Update, raise OnChange. Update reads through operator[],
 * so the priority of the layers is decided in that one place.
 */
#include "client/ClientConfig.h"

#include <array>
#include <exception>
#include <utility>

#include "client/DESKey.h"
#include "client/PexaCenter.h"
#include "engine/core/Log.h"
#include "engine/platform/Base64.h"
#include "engine/platform/DesCbc.h"
#include "engine/platform/Resources.h"

namespace GameClient {
namespace {

using foundation::JArray;
using foundation::JObject;
using foundation::JRef;
using foundation::JToken;

// Pairs a JSON key with the member it fills, so that Update can walk a table. A setting added to
// the class but neither to a table nor to Update just keeps its default.
template <typename T>
struct Setting {
  std::string_view key;
  T ClientConfig::*field;
};

// The derived settings of each type. The reads have no side effects, so grouping them by
// type gives the same result as reading them one by one in the order of the fields.
constexpr std::array<Setting<std::string>, 2> kTextsFirst{{
    {"TypeName", &ClientConfig::TypeName},
    {"OrvoAppID", &ClientConfig::OrvoAppID},
}};
// Change the number together with the rows: too many rows do not compile, but too few leave
// entries with a null member pointer, which Update would then follow.
constexpr std::array<Setting<bool>, 17> kSwitches{{
    {"CanAutoLogin", &ClientConfig::CanAutoLogin},
    {"SupportPay", &ClientConfig::SupportPay},
    {"SupportQuit", &ClientConfig::SupportQuit},
    {"SupportReview", &ClientConfig::SupportReview},
    {"UseOrvo", &ClientConfig::UseOrvo},
    {"IsZavaviro", &ClientConfig::IsZavaviro},
    {"IsConnectSNS", &ClientConfig::IsConnectSNS},
    {"SupportIAP", &ClientConfig::SupportIAP},
    {"SupportFeedback", &ClientConfig::SupportFeedback},
    {"SupportUserCenter", &ClientConfig::SupportUserCenter},
    {"SupportCDKey", &ClientConfig::SupportCDKey},
    {"SupportQRCode", &ClientConfig::SupportQRCode},
    {"SupportShare", &ClientConfig::SupportShare},
    {"SupportLeaderboard", &ClientConfig::SupportLeaderboard},
    {"SupportSNS", &ClientConfig::SupportSNS},
    {"SupportMoreGame", &ClientConfig::SupportMoreGame},
    {"SupportScan", &ClientConfig::SupportScan},
}};
constexpr std::array<Setting<float>, 4> kRates{{
    {"notouch_ad_timer", &ClientConfig::notouch_ad_timer},
    {"notouch_ad_rate", &ClientConfig::notouch_ad_rate},
    {"setting_ad_rate", &ClientConfig::setting_ad_rate},
    {"unlock_restaurant_ad_rate", &ClientConfig::unlock_restaurant_ad_rate},
}};

// A null reference and a token without a valid value both count as "not set", which lets the next
// lower layer answer.
bool IsValid(const JRef<JToken>& token) { return token && token->IsValid(); }

// The UTF-8 text of the decrypted resource, or why there is none.
std::string Decipher(std::string_view resource, std::string& problem) {
  // A text file may end in a line break (editors add one).
  while (!resource.empty() && (resource.back() == '\n' || resource.back() == '\r')) resource.remove_suffix(1);
  std::optional<std::string> cipher = engine::Base64::Decode(resource);
  if (!cipher) {
    problem = "is not Base64 text";
    return {};
  }
  // This throws when the key asset is missing or malformed; ReadResource catches it and turns it
  // into the same kind of problem text.
  const DESKey material = DESKey::Load();
  std::optional<std::string> plain = engine::DesCbc::Decrypt(*cipher, material.key, material.iv);
  if (!plain) problem = "cannot be deciphered with the key asset \"DESKey\" (wrong key or damaged text)";
  return plain.value_or(std::string());
}

}  // namespace

std::unique_ptr<ClientConfig> ClientConfig::Load() {
  auto config = std::make_unique<ClientConfig>();
  // The failure branches of ReadResource return an empty object and not null, so the result can be
  // dereferenced, and Set then finds no keys and uses its fallbacks.
  config->Set(*ReadResource());
  return config;
}

JRef<JObject> ClientConfig::ReadResource() {
  const std::string name(RESOURCE_NAME);
  const engine::Resources::Content resource = engine::Resources::Load(name, engine::Resources::Type::Text);
  if (!resource) {
    engine::Log::Error("[ClientConfig] the resource \"", name, "\" is missing; the client uses its default settings");
    return JObject::New();
  }
  std::string problem;
  std::string text;
  try {
    text = Decipher(*resource, problem);
  } catch (const std::exception& error) {
    problem = std::string("cannot be read: ") + error.what();
  }
  if (!problem.empty()) {
    engine::Log::Error("[ClientConfig] the resource \"", name, "\" ", problem, "; the client uses its default settings");
    return JObject::New();
  }
  // The null fallback tells a text that does not parse from a valid empty object, which is
  // accepted without an error line.
  JRef<JObject> data = JObject::OptParse(text, JRef<JObject>());
  if (!data) {
    engine::Log::Error("[ClientConfig] the resource \"", name,
                       "\" does not hold a JSON object; the client uses its default settings");
    return JObject::New();
  }
  return data;
}

void ClientConfig::Set(const JObject& data) {
  Version = data["Version"]->OptString("");
  VersionCode = data["VersionCode"]->OptInt(0);
  TVMode = data["TVMode"]->OptBool(false);
  Log = data["Log"]->OptBool(false);
  ShowFPS = data["ShowFPS"]->OptBool(false);
  PexaAppID = data["PexaAppID"]->OptString("");
  PexaURL = data["PexaURL"]->OptString("");
  PexaCenter::SetConfiguredAddress(PexaURL);
  // The handler captures this, so the configuration has to stay at one address; Load hands it out
  // by unique_ptr and copying is deleted.
  _serverConfigFeed =
      PexaCenter::OnConfigInited().Subscribe([this](const JRef<JObject>& config) { UpdateServerConfig(config); });
}

void ClientConfig::UpdateNativeConfig(const JRef<JObject>& config) { UpdateLayer(*NativeConfig, config); }
void ClientConfig::UpdateServerConfig(const JRef<JObject>& config) { UpdateLayer(*ServerConfig, config); }
void ClientConfig::UpdateThirdConfig(const JRef<JObject>& config) { UpdateLayer(*ThirdConfig, config); }

// The config is merged and not swapped in, so a key that a later one leaves out keeps its earlier
// value: {"a": 1} followed by {"b": 2} leaves both in the layer. After a null config OnChange is
// raised without a recompute, so listeners cannot take the event as proof that a value changed.
void ClientConfig::UpdateLayer(JObject& layer, const JRef<JObject>& config) {
  if (config) {
    layer.Merge(*config);
    Update();
  }
  OnChange.Invoke();
}

JRef<JToken> ClientConfig::operator[](std::string_view name) const {
  // With "share_url" null in the third layer, "x" in the server layer and "y" in the native one,
  // the third is passed over and the answer is "x".
  JRef<JToken> third = (*ThirdConfig)[name];
  if (IsValid(third)) return third;
  JRef<JToken> server = (*ServerConfig)[name];
  if (IsValid(server)) return server;
  return (*NativeConfig)[name];
}

// Most reads take the field's current value as their fallback, so a setting that no layer names
// keeps what it last had: once CanAutoLogin is true it stays true until a layer says otherwise.
// The defaults in the class therefore count only until a layer first sets the value.
void ClientConfig::Update() {
  for (const auto& [key, field] : kTextsFirst) this->*field = (*this)[key]->OptString(this->*field);
  for (const auto& [key, field] : kSwitches) this->*field = (*this)[key]->OptBool(this->*field);
  // Both addresses are asked of PexaCenter again on each update and replace the old ones outright,
  // with no fallback to the previous value.
  CheckUpdateURL = PexaCenter::CheckUpdateURL();
  FeedbackURL = PexaCenter::FeedBackURL();
  ShareURL = (*this)["share_url"]->OptString(ShareURL);
  // AdHideTime does not fall back to its old value either: it is taken anew each time and becomes
  // null when the lookup gives no token.
  JRef<JToken> hideTime = (*this)["AdHideTime"];
  AdHideTime = hideTime ? hideTime->GetArray() : JRef<JArray>();
  for (const auto& [key, field] : kRates) this->*field = (*this)[key]->OptFloat(this->*field);
}

JRef<JObject> ClientConfig::ToJson() const {
  JRef<JObject> json = JObject::New();
  json->Set("TVMode", JToken::Create(TVMode));
  json->Set("Log", JToken::Create(Log));
  json->Set("ShowFPS", JToken::Create(ShowFPS));
  json->Set("PexaAppID", JToken::Create(PexaAppID));
  return json;
}

}  // namespace GameClient
