// Gives one test a fresh, empty shared preference store in a scratch directory, and puts
// the previous one back afterwards.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/PreferenceStore.h"
#include "support/ScratchDirectory.h"

namespace test {

class ScopedPreferenceStore {
 public:
  ScopedPreferenceStore()
      : _previous(engine::PreferenceStore::ReplaceShared(
            std::make_unique<engine::PreferenceStore>(_dir / "prefs.dat"))) {}
  ~ScopedPreferenceStore() { engine::PreferenceStore::ReplaceShared(std::move(_previous)); }
  ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
  ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

  engine::PreferenceStore& Store() { return engine::PreferenceStore::Shared(); }
  // The store's file (written out when the store closes or is reopened).
  std::filesystem::path File() const { return _dir / "prefs.dat"; }
  // Closes the store (writing it) and opens it again from its file.
  void Reopen() {
    engine::PreferenceStore::ReplaceShared(nullptr);
    engine::PreferenceStore::ReplaceShared(std::make_unique<engine::PreferenceStore>(_dir / "prefs.dat"));
  }

 private:
  ScratchDirectory _dir;
  std::unique_ptr<engine::PreferenceStore> _previous;
};

}  // namespace test
