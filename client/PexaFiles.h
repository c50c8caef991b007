// The service platform's files under the data directory: "pexa/session", "pexa/param",
// "pexa/config", the usage log files "pexa/event/<number>" and "pexa/event/pending".
// Every write goes to a temporary file that is synced and then renamed over the old one, so a
// crash leaves either the old or the new content; an unreadable file reads as empty.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/Json.h"

namespace GameClient {

class PexaFiles {
 public:
  explicit PexaFiles(std::filesystem::path dataDirectory);

  // Makes "pexa" and "pexa/event" when missing.
  void MakeFolders() const;

  std::filesystem::path Session() const { return _root / "session"; }
  std::filesystem::path Param() const { return _root / "param"; }
  std::filesystem::path Config() const { return _root / "config"; }
  std::filesystem::path Pending() const { return _events / "pending"; }
  std::filesystem::path LogFile(std::int64_t number) const { return _events / std::to_string(number); }

  // The log files, oldest (smallest number) first.
  std::vector<std::int64_t> LogFiles() const;
  // A log file path that does not exist yet: time, raised by 1 while taken.
  std::filesystem::path NewLogFile(std::int64_t time) const;
  // The number of a log file path, -1 when it is not one.
  static std::int64_t NumberOf(const std::filesystem::path& file);

  // The file's JSON object or array; an empty one when missing or unreadable.
  foundation::JRef<foundation::JObject> ReadObject(const std::filesystem::path& file) const;
  foundation::JRef<foundation::JArray> ReadArray(const std::filesystem::path& file) const;
  // Writes durably and atomically; false (after a log line) when that failed.
  bool Write(const std::filesystem::path& file, std::string_view text) const;
  bool Write(const std::filesystem::path& file, const foundation::JToken& json) const;
  void Remove(const std::filesystem::path& file) const;
  bool Exists(const std::filesystem::path& file) const;

 private:
  std::filesystem::path _root;
  std::filesystem::path _events;
};

}  // namespace GameClient
