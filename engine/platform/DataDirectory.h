// Where the application keeps its files: the --data-dir option, else the BISTRO_DATA_DIR
// environment variable, else $XDG_DATA_HOME/bistro, else ~/.local/share/bistro.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class DataDirectory {
 public:
  static constexpr std::string_view kOption = "--data-dir";
  static constexpr const char* kEnvironmentVariable = "BISTRO_DATA_DIR";

  // The chosen directory (it need not exist yet).
  static std::filesystem::path Path();
  // Uses the directory given to the program as "--data-dir DIR" or "--data-dir=DIR", if any.
  static void UseCommandLine(int argc, const char* const* argv);
  static void Set(std::filesystem::path directory);

  // The value of the option in these arguments, if given.
  static std::optional<std::filesystem::path> FromCommandLine(int argc, const char* const* argv);
  // The choice itself; a null or empty text counts as not given.
  static std::filesystem::path Resolve(const char* option, const char* dataDirVariable,
                                       const char* xdgDataHome, const char* home);
};

}  // namespace engine
