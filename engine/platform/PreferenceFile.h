// The preference store's files: the main generation, the previous good one kept as a
// backup, and the atomic replacement of the main file by a fully written temporary one.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/platform/FileOps.h"
#include "engine/platform/PreferenceFileFormat.h"

namespace engine {

class PreferenceFile {
 public:
  PreferenceFile(std::filesystem::path mainPath, FileOps& ops);

  // The newest undamaged generation: the main file, else the backup (with a log line),
  // else nothing.
  PreferenceFileFormat::Entries Load();
  // Writes a new generation. On failure the files already on disk stay as they were.
  std::error_code Save(std::string_view bytes);

  const std::filesystem::path& MainPath() const { return _main; }
  const std::filesystem::path& BackupPath() const { return _backup; }
  const std::filesystem::path& TempPath() const { return _temp; }

 private:
  std::error_code Replace(std::string_view bytes);
  std::error_code KeepMainAsBackup(bool& mainMoved);

  std::filesystem::path _main;
  std::filesystem::path _backup;
  std::filesystem::path _temp;
  FileOps& _ops;
  // Only a main file known to be good may become the backup; a damaged one must not
  // push the last good generation out.
  bool _mainIsGood = false;
};

}  // namespace engine
