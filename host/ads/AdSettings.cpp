/*
 * Reads the ad settings from the host's JSON object, checking each value's type and range. From
 * starts with the defaults and replaces what is valid; a missing key is passed over silently,
 * while a wrong one is logged.
 */
#include "host/ads/AdSettings.h"

#include "engine/core/Log.h"

namespace host {
namespace {

void ReadSeconds(const foundation::JObject& data, const char* key, double& field) {
  const auto value = data[key];
  if (value->IsNone()) return;
  const std::optional<double> seconds = value->IsNumber() ? value->GetDouble() : std::nullopt;
  // Both ends are allowed: 0 and 600 are taken, while -1 or 601 is logged and the field keeps its
  // value.
  if (seconds && *seconds >= 0 && *seconds <= 600)
    field = *seconds;
  else
    engine::Log::Warning("the host setting ", key, " is not 0 to 600 seconds (", value->ToString(), "); using ", field);
}

}  // namespace

AdSettings AdSettings::From(const foundation::JObject& data) {
  AdSettings settings;
  const auto fill = data["AdFill"];
  if (fill->IsString() && fill->AsString() == "always")
    settings.fill = 1;
  else if (fill->IsString() && fill->AsString() == "never")
    settings.fill = 0;
  else if (fill->IsNumber() && fill->AsDouble() >= 0 && fill->AsDouble() <= 1)
    settings.fill = fill->AsDouble();
  else if (!fill->IsNone())
    engine::Log::Warning("the host setting AdFill is not \"always\", \"never\" or 0..1 (", fill->ToString(),
                         "); ads always fill");
  ReadSeconds(data, "VideoSeconds", settings.videoSeconds);
  ReadSeconds(data, "InterCloseSeconds", settings.interCloseSeconds);
  return settings;
}

// Overwrites both durations whatever was read before and leaves the fill alone. AdNetwork reads
// them as an ad opens, so one already showing keeps its time.
void AdSettings::MakeFast() {
  videoSeconds = kFastVideoSeconds;
  interCloseSeconds = kFastInterCloseSeconds;
}

}  // namespace host
