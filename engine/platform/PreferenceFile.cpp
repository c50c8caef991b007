#include "engine/platform/PreferenceFile.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kMissing = "is missing";

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

std::string SizeText(std::uintmax_t bytes) {
  return std::to_string(bytes / (1024 * 1024)) + " MB";
}

// The file's bytes, or nothing with `problem` set when it is missing, unreadable, larger
// than a store can be or does not begin like a preference file. The size and the header
// are checked before anything else is read, so a huge stray file costs nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& problem) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    problem = kMissing;
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size > PreferenceFile::kMaxBytes) {
    problem = "is damaged (it is " + SizeText(size) + ", more than the " + SizeText(PreferenceFile::kMaxBytes) +
              " a preference file may hold)";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::string bytes(PreferenceFileFormat::kHeader.size(), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes == PreferenceFileFormat::kHeader) {
    std::ostringstream rest;
    rest << in.rdbuf();
    bytes += std::move(rest).str();
  }
  if (in.bad()) {
    problem = "cannot be read";
    return std::nullopt;
  }
  return bytes;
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
  const std::string mainKept = KeepDamaged(_main, mainProblem);
  std::string backupProblem;
  auto entries = ReadGeneration(_backup, backupProblem);
  if (entries) {
    Log::Warning("preferences: ", _main.string(), " ", mainProblem, mainKept, "; loaded the backup ",
                 _backup.string(), " (", entries->size(), " keys)");
    return std::move(*entries);
  }
  const std::string backupKept = KeepDamaged(_backup, backupProblem);
  if (mainProblem == kMissing && backupProblem == kMissing) {
    Log::Info("preferences: no saved preferences in ", _main.parent_path().string(),
              ", starting empty");
  } else {
    Log::Error("preferences: ", _main.string(), " ", mainProblem, mainKept, "; the backup ",
               backupProblem, backupKept, "; starting empty");
  }
  return {};
}

// A damaged generation is moved to a name of its own before any write could replace
// it, so the progress in it can still be recovered by hand. Says where it went.
std::string PreferenceFile::KeepDamaged(const std::filesystem::path& file, const std::string& problem) {
  if (problem == kMissing) return "";
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
  const std::string stem = std::string(kDamagedSuffix) + std::to_string(seconds);
  std::filesystem::path kept = WithSuffix(file, stem.c_str());
  std::error_code ignored;
  for (int n = 2; std::filesystem::exists(kept, ignored); ++n)
    kept = WithSuffix(file, (stem + "-" + std::to_string(n)).c_str());
  if (const std::error_code error = _ops.Rename(file, kept))
    return ", and could not be kept aside (" + error.message() + ")";
  return ", kept as " + kept.string();
}

std::error_code PreferenceFile::Save(std::string_view bytes) {
  // A file the next start would refuse must not replace a good one.
  if (bytes.size() > kMaxBytes) return std::make_error_code(std::errc::file_too_large);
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
