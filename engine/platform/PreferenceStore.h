// The application's preferences: string keys to string values. Changes take effect in
// memory at once; the file in the data directory is rewritten crash-safely at most once a
// second while changes are unsaved, on pause, on quit and on demand.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/FileOps.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/PreferenceFileFormat.h"

namespace engine {

class PreferenceStore {
 public:
  static constexpr double kWriteOutInterval = 1.0;  // seconds of unscaled time
  static constexpr std::string_view kFileName = "prefs.dat";

  // Opens the store kept in `file` (loading the newest good generation).
  explicit PreferenceStore(std::filesystem::path file, FileOps& ops = FileOps::Posix());
  // Writes unsaved changes.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key) const;
  // The stored value; the empty string for an absent key.
  std::string GetString(std::string_view key) const;
  void SetString(std::string_view key, std::string_view value);
  std::size_t Count() const { return _entries.size(); }

  bool HasUnsavedChanges() const { return _dirty; }
  // Called once per frame: writes unsaved changes when the last write-out attempt is at
  // least kWriteOutInterval old, so a failed one is retried a second later.
  void Tick(double unscaledNowSeconds);
  // Writes unsaved changes now; false when that failed (later ticks try again).
  bool Flush();
  void OnPause() { Flush(); }
  void OnQuit() { Flush(); }

  const PreferenceFile& File() const { return _file; }

  // The application's store, DataDirectory/kFileName, opened on first use.
  static PreferenceStore& Shared();
  // Installs `store` as the shared one and returns the previous one (tests give each case
  // a store of its own); null reopens the default on next use.
  static std::unique_ptr<PreferenceStore> ReplaceShared(std::unique_ptr<PreferenceStore> store);

 private:
  void WriteOut();
  void ReportResult(const std::error_code& error);

  PreferenceFile _file;
  PreferenceFileFormat::Entries _entries;
  bool _dirty = false;
  double _now = 0.0;
  std::optional<double> _lastAttempt;
  int _failedAttempts = 0;
  std::error_code _lastError;
};

}  // namespace engine
