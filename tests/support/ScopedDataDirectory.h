// Gives one test a fresh, empty data directory for the game's saves and log, and puts the
// directory it found back afterwards.
#pragma once

#include <filesystem>

#include "engine/platform/DataDirectory.h"
#include "support/ScratchDirectory.h"

namespace test {

class ScopedDataDirectory {
 public:
  ScopedDataDirectory() : _previous(engine::DataDirectory::Path()) { engine::DataDirectory::Set(_scratch.Path()); }
  ~ScopedDataDirectory() { engine::DataDirectory::Set(_previous); }
  ScopedDataDirectory(const ScopedDataDirectory&) = delete;
  ScopedDataDirectory& operator=(const ScopedDataDirectory&) = delete;

  const std::filesystem::path& Path() const { return _scratch.Path(); }

 private:
  std::filesystem::path _previous;
  ScratchDirectory _scratch;
};

}  // namespace test
