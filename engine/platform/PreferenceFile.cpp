#include "engine/platform/PreferenceFile.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// The file's bytes, or nothing with `problem` set when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& problem) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    problem = "is missing";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in.good() && !in.eof()) {
    problem = "cannot be read";
    return std::nullopt;
  }
  return std::move(bytes).str();
}

std::optional<PreferenceFileFormat::Entries> ReadGeneration(const std::filesystem::path& file,
                                                            std::string& problem) {
  const std::optional<std::string> bytes = ReadFile(file, problem);
  if (!bytes) return std::nullopt;
  std::optional<PreferenceFileFormat::Entries> entries =
      PreferenceFileFormat::Decode(*bytes, problem);
  if (!entries) problem = "is damaged (" + problem + ")";
  return entries;
}

}  // namespace

PreferenceFile::PreferenceFile(std::filesystem::path mainPath, FileOps& ops)
    : _main(std::move(mainPath)),
      _backup(WithSuffix(_main, ".bak")),
      _temp(WithSuffix(_main, ".tmp")),
      _ops(ops) {}

PreferenceFileFormat::Entries PreferenceFile::Load() {
  std::string mainProblem;
  if (auto entries = ReadGeneration(_main, mainProblem)) {
    _mainIsGood = true;
    return std::move(*entries);
  }
  _mainIsGood = false;
  std::string backupProblem;
  auto entries = ReadGeneration(_backup, backupProblem);
  const bool freshInstall = mainProblem == "is missing" && backupProblem == "is missing";
  if (entries) {
    Log::Warning("preferences: ", _main.string(), " ", mainProblem, "; loaded the backup ",
                 _backup.string(), " (", entries->size(), " keys)");
    return std::move(*entries);
  }
  if (freshInstall) {
    Log::Info("preferences: no saved preferences in ", _main.parent_path().string(),
              ", starting empty");
  } else {
    Log::Error("preferences: ", _main.string(), " ", mainProblem, " and the backup ",
               backupProblem, "; starting empty");
  }
  return {};
}

std::error_code PreferenceFile::Save(std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(_main.parent_path(), error);
  if (error) return error;
  error = Replace(bytes);
  if (error) _ops.Remove(_temp);
  return error;
}

std::error_code PreferenceFile::Replace(std::string_view bytes) {
  if (std::error_code error = _ops.WriteDurably(_temp, bytes)) return error;
  bool mainMoved = false;
  if (_mainIsGood) {
    if (std::error_code error = KeepMainAsBackup(mainMoved)) return error;
  }
  if (std::error_code error = _ops.Rename(_temp, _main)) {
    // Put the previous generation back where the next start looks first.
    if (mainMoved) _mainIsGood = !_ops.Rename(_backup, _main);
    return error;
  }
  _mainIsGood = true;
  return _ops.SyncDirectory(_main.parent_path());
}

// A second name for the main file keeps the main name filled at every moment. Where the
// file system has no hard links the main file is renamed instead; a crash before the new
// main file is in place then finds only the backup, which the next start loads.
std::error_code PreferenceFile::KeepMainAsBackup(bool& mainMoved) {
  if (std::error_code error = _ops.Remove(_backup)) return error;
  const std::error_code error = _ops.Link(_main, _backup);
  if (!error) return error;
  const bool noHardLinks = error == std::errc::operation_not_permitted ||
                           error == std::errc::operation_not_supported ||
                           error == std::errc::too_many_links ||
                           error == std::errc::cross_device_link;
  if (!noHardLinks) return error;
  mainMoved = true;
  return _ops.Rename(_main, _backup);
}

}  // namespace engine
