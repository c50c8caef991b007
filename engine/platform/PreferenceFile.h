// The preference store's files: the main generation, the previous good one kept as a
// backup, and the atomic replacement of the main file by a fully written temporary one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/FileOps.h"
#include "engine/platform/PreferenceFileFormat.h"

namespace engine {

class PreferenceFile {
 public:
  // No store of the game comes near this; a larger file is damaged and is not read.
  static constexpr std::uintmax_t kMaxBytes = 64u * 1024 * 1024;
  // A damaged generation is moved aside as e.g. prefs.dat.damaged.<Unix seconds>.
  static constexpr std::string_view kDamagedSuffix = ".damaged.";

  PreferenceFile(std::filesystem::path mainPath, FileOps& ops);

  // The newest undamaged generation: the main file, else the backup (with a log line),
  // else nothing. A damaged generation is first renamed aside (see kDamagedSuffix).
  PreferenceFileFormat::Entries Load();
  // Writes a new generation. On failure the files already on disk stay as they were;
  // more than kMaxBytes is refused (file_too_large).
  std::error_code Save(std::string_view bytes);

  const std::filesystem::path& MainPath() const { return _main; }
  const std::filesystem::path& BackupPath() const { return _backup; }
  const std::filesystem::path& TempPath() const { return _temp; }

 private:
  std::error_code Replace(std::string_view bytes);
  std::error_code KeepMainAsBackup(bool& mainMoved);
  std::string KeepDamaged(const std::filesystem::path& file, const std::string& problem);

  std::filesystem::path _main;
  std::filesystem::path _backup;
  std::filesystem::path _temp;
  FileOps& _ops;
  // Only a main file known to be good may become the backup; a damaged one must not
  // push the last good generation out.
  bool _mainIsGood = false;
};

}  // namespace engine
