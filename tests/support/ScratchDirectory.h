// A fresh, empty directory inside the test run's private data directory, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace test {

// Picks a numbered folder under BISTRO_DATA_DIR, or under the system's temporary directory when
// that is unset, creates it on construction and deletes it with its contents on destruction.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    static int next = 0;
    const char* root = std::getenv("BISTRO_DATA_DIR");
    _path = std::filesystem::path(root != nullptr ? root : std::filesystem::temp_directory_path()) /
            ("scratch-" + std::to_string(++next));
    // The counter starts again at 1 in each process, so an earlier run may have left a scratch-1
    // with files in it.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace test
