// The desktop's analytics back end: every reported event appended as one JSON line to
// "analytics.jsonl" in the data directory, so it can be read; once the file reaches its
// size limit it becomes "analytics.1.jsonl" (the one before that is dropped).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "foundation/json/Json.h"

namespace host {

class AnalyticsLog {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kPreviousName = "analytics.1.jsonl";

  AnalyticsLog(std::filesystem::path directory, std::int64_t maxBytes);

  // Appends {"time": Unix milliseconds, "event": id, "params": parameters}; false (with a
  // log line) when the file cannot be written.
  bool Append(std::string_view eventId, const foundation::JObject& parameters, std::int64_t unixMillis);

  std::filesystem::path file() const { return _directory / kFileName; }
  std::filesystem::path previous() const { return _directory / kPreviousName; }

 private:
  void RotateIfFull();

  std::filesystem::path _directory;
  std::int64_t _maxBytes;
};

}  // namespace host
