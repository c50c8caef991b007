// Gives one test a fresh, empty plain preference store (the settings file) in a scratch
// directory, and puts the previous one back afterwards.
#pragma once

#include <memory>

#include "engine/platform/PlainPreferenceStore.h"
#include "support/ScratchDirectory.h"

namespace test {

class ScopedPlainPreferenceStore {
 public:
  ScopedPlainPreferenceStore()
      : _previous(engine::PlainPreferenceStore::ReplaceShared(std::make_unique<engine::PreferenceStore>(Path()))) {}
  ~ScopedPlainPreferenceStore() { engine::PlainPreferenceStore::ReplaceShared(std::move(_previous)); }
  ScopedPlainPreferenceStore(const ScopedPlainPreferenceStore&) = delete;
  ScopedPlainPreferenceStore& operator=(const ScopedPlainPreferenceStore&) = delete;

  engine::PreferenceStore& Store() { return engine::PlainPreferenceStore::Shared(); }
  std::filesystem::path Path() const { return _dir / "settings.dat"; }
  // Closes the store (writing it) and opens it again from its file, as a restart does.
  void Reopen() {
    engine::PlainPreferenceStore::ReplaceShared(nullptr);
    engine::PlainPreferenceStore::ReplaceShared(std::make_unique<engine::PreferenceStore>(Path()));
  }

 private:
  ScratchDirectory _dir;
  std::unique_ptr<engine::PreferenceStore> _previous;
};

}  // namespace test
