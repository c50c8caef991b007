#include "engine/platform/PreferenceStore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& SharedSlot() {
  // The log and the file calls must outlive the shared store, whose destructor still
  // writes unsaved changes (after a failed write-out there are some) and logs; statics
  // made before the slot are destroyed after it.
  static const LogLevel ensureLogFirst = Log::MinLevel();
  (void)ensureLogFirst;
  static FileOps& ensureFileOpsFirst = FileOps::Posix();
  (void)ensureFileOpsFirst;
  static std::unique_ptr<PreferenceStore> slot;
  return slot;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, FileOps& ops)
    : _file(std::move(file), ops), _entries(_file.Load()) {}

PreferenceStore::~PreferenceStore() { Flush(); }

bool PreferenceStore::HasKey(std::string_view key) const { return _entries.find(key) != _entries.end(); }

std::string PreferenceStore::GetString(std::string_view key) const {
  const auto it = _entries.find(key);
  return it == _entries.end() ? std::string() : it->second;
}

bool PreferenceStore::Holds(std::string_view key, std::string_view value) const {
  const auto it = _entries.find(key);
  return it != _entries.end() && it->second == value;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  const auto it = _entries.find(key);
  if (it == _entries.end()) {
    _entries.emplace(std::string(key), std::string(value));
  } else if (it->second != value) {
    it->second.assign(value);  // reuses the old value's buffer
  } else {
    return;
  }
  ++_changes;
}

void PreferenceStore::Tick(double unscaledNowSeconds) {
  _now = unscaledNowSeconds;
  TakeResult();
  if (!HasUnsavedChanges() || _writer.Busy()) return;
  if (_lastAttempt && _now - *_lastAttempt < kWriteOutInterval) return;
  _lastAttempt = _now;
  _writing = _changes;
  ++_writeOuts;
  _writer.Start(PreferenceFileFormat::Encode(_entries));
}

void PreferenceStore::WaitForWriteOut() {
  _writer.Wait();
  TakeResult();
}

bool PreferenceStore::Flush() {
  WaitForWriteOut();
  if (!HasUnsavedChanges()) return true;
  _lastAttempt = _now;
  ++_writeOuts;
  const std::error_code error = _file.Save(PreferenceFileFormat::Encode(_entries));
  if (!error) _saved = _changes;
  ReportResult(error);
  return !HasUnsavedChanges();
}

void PreferenceStore::TakeResult() {
  const std::optional<std::error_code> result = _writer.TakeResult();
  if (!result) return;
  if (!*result) _saved = std::max(_saved, _writing);
  ReportResult(*result);
}

// One line when writing starts failing or fails differently, one when it works again,
// so a full disk does not flood the log once a second.
void PreferenceStore::ReportResult(const std::error_code& error) {
  if (!error) {
    if (_failedAttempts > 0) {
      Log::Info("preferences: written to ", _file.MainPath().string(), " again after ",
                _failedAttempts, " failed attempts");
    }
    _failedAttempts = 0;
    _lastError.clear();
    return;
  }
  ++_failedAttempts;
  if (error != _lastError) {
    Log::Error("preferences: cannot write ", _file.MainPath().string(), ": ", error.message(),
               "; the previous file is kept and the write is retried");
  }
  _lastError = error;
}

PreferenceStore& PreferenceStore::Shared() {
  std::unique_ptr<PreferenceStore>& slot = SharedSlot();
  if (!slot) slot = std::make_unique<PreferenceStore>(DataDirectory::Path() / kFileName);
  return *slot;
}

std::unique_ptr<PreferenceStore> PreferenceStore::ReplaceShared(std::unique_ptr<PreferenceStore> store) {
  std::unique_ptr<PreferenceStore>& slot = SharedSlot();
  std::swap(slot, store);
  return store;
}

}  // namespace engine
