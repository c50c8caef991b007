/*
 * Adds one JSON line per event to a file that is opened anew for each call, after moving a full
 * file aside; file errors end in a log line, not an exception.
 */
#include "host/AnalyticsLog.h"

#include <fstream>
#include <system_error>

#include "engine/core/Log.h"

namespace host {

AnalyticsLog::AnalyticsLog(std::filesystem::path directory, std::int64_t maxBytes)
    : _directory(std::move(directory)), _maxBytes(maxBytes) {}

void AnalyticsLog::RotateIfFull() {
  std::error_code error;
  const auto size = std::filesystem::file_size(file(), error);
  // An error usually means there is no file yet, so there is nothing to rotate. With a limit of
  // 1000, a file of 999 bytes still takes another line, so it can end up above the limit.
  if (error || static_cast<std::int64_t>(size) < _maxBytes) return;
  std::filesystem::rename(file(), previous(), error);
  if (error) engine::Log::Warning("the analytics file could not be rotated: ", error.message());
}

bool AnalyticsLog::Append(std::string_view eventId, const foundation::JObject& parameters, std::int64_t unixMillis) {
  std::error_code error;
  std::filesystem::create_directories(_directory, error);
  RotateIfFull();
  auto line = foundation::JObject::New();
  line->Add("time", unixMillis);
  line->Add("event", eventId);
  line->Add("params", parameters.Copy());
  std::ofstream out(file(), std::ios::app | std::ios::binary);
  out << line->ToString() << '\n';
  out.flush();
  // Tested after the flush, so a failed open and a failed write both show here.
  if (!out) {
    engine::Log::Warning("the analytics event \"", eventId, "\" could not be written to ", file().string());
    return false;
  }
  return true;
}

}  // namespace host
