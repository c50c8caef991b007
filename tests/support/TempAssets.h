// A private assets folder for one test: files written into it, the loader pointed at it, all removed afterwards.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "engine/platform/Resources.h"

namespace testsupport {

class TempAssets {
 public:
  TempAssets() : _root(NewFolder()) {
    std::filesystem::create_directories(_root);
    engine::Resources::SetRoot(_root);
  }
  ~TempAssets() {
    engine::Resources::SetRoot({});
    std::error_code ignored;
    std::filesystem::remove_all(_root.parent_path(), ignored);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  const std::filesystem::path& Root() const { return _root; }

  // Writes a file at a path relative to the folder, making its folders.
  void Write(std::string_view relative, std::string_view content) const {
    const std::filesystem::path file = _root / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

  // A file beside the folder, outside it.
  std::filesystem::path WriteOutside(std::string_view name, std::string_view content) const {
    const std::filesystem::path file = _root.parent_path() / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  static std::filesystem::path NewFolder() {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           ("bistro-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)) / "assets";
  }

  std::filesystem::path _root;
};

}  // namespace testsupport
