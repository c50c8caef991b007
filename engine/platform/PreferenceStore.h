// The application's preferences: string keys to string values. Changes take effect in
// memory at once; the file in the data directory is rewritten crash-safely at most once a
// second while changes are unsaved (on a writer thread, so a slow disk never stalls a
// frame), and at once on pause, on quit and on demand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/FileOps.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/platform/PreferenceFileFormat.h"
#include "engine/platform/PreferenceWriter.h"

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
  // Whether key holds exactly value (compared in place, nothing copied).
  bool Holds(std::string_view key, std::string_view value) const;
  std::size_t Count() const { return _entries.size(); }

  // Whether some change has not reached the file yet (a write-out in progress counts
  // as not there until it has finished).
  bool HasUnsavedChanges() const { return _changes != _saved; }
  // Changes made and write-outs begun so far: the frames that save tell themselves by these.
  std::uint64_t changeCount() const { return _changes; }
  std::uint64_t writeOutCount() const { return _writeOuts; }
  // Called once per frame: takes in the result of a finished background write-out, and
  // starts one for unsaved changes when none is running and the last attempt is at least
  // kWriteOutInterval old (so a failed one is retried a second later).
  void Tick(double unscaledNowSeconds);
  // Waits for a background write-out in progress and takes in its result.
  void WaitForWriteOut();
  // Writes unsaved changes now, on this thread; false when that failed (later ticks try again).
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
  void TakeResult();
  void ReportResult(const std::error_code& error);

  PreferenceFile _file;
  PreferenceWriter _writer{_file};  // after _file: it stops before the file goes
  PreferenceFileFormat::Entries _entries;
  // Changes are counted; a write-out saves the count it started with.
  std::uint64_t _changes = 0;
  std::uint64_t _saved = 0;
  std::uint64_t _writing = 0;
  std::uint64_t _writeOuts = 0;
  double _now = 0.0;
  std::optional<double> _lastAttempt;
  int _failedAttempts = 0;
  std::error_code _lastError;
};

}  // namespace engine
