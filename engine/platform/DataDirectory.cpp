/*
 * Decides where the application keeps its files and remembers the choice in one static optional.
 * Path fills it from the environment at the first call unless Set or UseCommandLine stored a
 * directory before, so the command line should be applied before other code asks for the path. A
 * later Set changes what Path returns, but not the copies already handed out.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <string>

namespace engine {
namespace {

constexpr const char* kApplicationFolder = "bistro";

bool Given(const char* text) { return text != nullptr && *text != '\0'; }

std::optional<std::filesystem::path>& Chosen() {
  static std::optional<std::filesystem::path> chosen;
  return chosen;
}

}  // namespace

std::filesystem::path DataDirectory::Resolve(const char* option, const char* dataDirVariable,
                                             const char* xdgDataHome, const char* home) {
  if (Given(option)) return option;
  if (Given(dataDirVariable)) return dataDirVariable;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (Given(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute())
    return std::filesystem::path(xdgDataHome) / kApplicationFolder;
  if (Given(home)) return std::filesystem::path(home) / ".local" / "share" / kApplicationFolder;
  // The last resort is relative, so it depends on the current working directory.
  return std::filesystem::path("bistro-data");
}

std::filesystem::path DataDirectory::Path() {
  std::optional<std::filesystem::path>& chosen = Chosen();
  if (!chosen) {
    // No option is passed here because a directory from the command line arrives through Set.
    chosen = Resolve(nullptr, std::getenv(kEnvironmentVariable), std::getenv("XDG_DATA_HOME"),
                     std::getenv("HOME"));
  }
  return *chosen;
}

void DataDirectory::Set(std::filesystem::path directory) { Chosen() = std::move(directory); }

std::optional<std::filesystem::path> DataDirectory::FromCommandLine(int argc,
                                                                    const char* const* argv) {
  const std::string withValue = std::string(kOption) + "=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // An option with no value after it, or an empty one, is passed over and the scan goes on, so
    // the first usable occurrence wins.
    if (argument == kOption && i + 1 < argc && Given(argv[i + 1])) return argv[i + 1];
    if (argument.starts_with(withValue) && argument.size() > withValue.size())
      return std::filesystem::path(argument.substr(withValue.size()));
  }
  return std::nullopt;
}

void DataDirectory::UseCommandLine(int argc, const char* const* argv) {
  if (auto directory = FromCommandLine(argc, argv)) Set(std::move(*directory));
}

}  // namespace engine
