// A data directory of its own for one benchmark run, so that no player's save is touched:
// made empty under the temporary folder and removed, with the shared store, afterwards.
#pragma once

#include <filesystem>
#include <stdlib.h>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/PreferenceStore.h"

namespace bench {

class BenchDataDirectory {
 public:
  explicit BenchDataDirectory(std::string_view prefix = "bistro-bench") {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) _path = pattern;
  }
  ~BenchDataDirectory() {
    engine::PreferenceStore::ReplaceShared(nullptr);
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
  }
  BenchDataDirectory(const BenchDataDirectory&) = delete;
  BenchDataDirectory& operator=(const BenchDataDirectory&) = delete;

  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace bench
