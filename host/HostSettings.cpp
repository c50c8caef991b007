/*
 * Builds the host's settings from a JSON text on top of built-in defaults. Load fetches the
 * asset's text and passes it to FromText, which starts from a default value and overwrites a field
 * only when the text holds something usable for it. One unusable entry therefore leaves the others
 * in force.
 */
#include "host/HostSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace host {
namespace {

using foundation::JObject;
using foundation::JRef;

void ReadText(const JObject& data, const char* key, std::string& field) {
  if (const auto value = data[key]->GetString()) field = *value;
}

}  // namespace

HostSettings HostSettings::FromText(std::string_view text) {
  HostSettings settings;
  JRef<JObject> data;
  try {
    // A parse that throws leaves data null, so the check after the catch returns the defaults.
    data = JObject::Parse(text);
  } catch (const std::exception& e) {
    engine::Log::Warning("the host settings are not JSON (", e.what(), "); using the defaults");
  }
  if (!data) {
    engine::Log::Warning("the host settings are not a JSON object; using the defaults");
    return settings;
  }
  if (JRef<JObject> config = data->Get("Config")->GetObject()) settings.Config = config;
  if (JRef<JObject> login = data->Get("LoginData")->GetObject()) settings.LoginData = login;
  ReadText(*data, "ChannelName", settings.ChannelName);
  ReadText(*data, "PkgType", settings.PkgType);
  ReadText(*data, "ReviewURL", settings.ReviewURL);
  ReadText(*data, "MoreGameURL", settings.MoreGameURL);
  ReadText(*data, "UserCenterURL", settings.UserCenterURL);
  ReadText(*data, "MarketURL", settings.MarketURL);
  const std::int64_t limit = data->Get("AnalyticsMaxBytes")->OptLong(settings.AnalyticsMaxBytes);
  // A limit below 1024 is ignored: 100 leaves the default of 1048576, while 4096 is taken.
  if (limit >= 1024) settings.AnalyticsMaxBytes = limit;
  return settings;
}

HostSettings HostSettings::Load() {
  const engine::Resources::Content text = engine::Resources::Load(kAsset, engine::Resources::Type::Text);
  if (!text) {
    engine::Log::Warning("the host settings \"", kAsset, "\" are missing; using the defaults");
    return HostSettings();
  }
  return FromText(*text);
}

}  // namespace host
