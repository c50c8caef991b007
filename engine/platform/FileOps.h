// The file-system calls a durable write-out needs; tests substitute failing ones.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

class FileOps {
 public:
  virtual ~FileOps() = default;

  // Creates or truncates the file, writes all bytes, fsyncs and closes it.
  virtual std::error_code WriteDurably(const std::filesystem::path& file, std::string_view bytes);
  // Replaces `to` by `from` atomically (POSIX rename).
  virtual std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Gives the file `existing` a second name `link` (POSIX link); `link` must not exist.
  virtual std::error_code Link(const std::filesystem::path& existing, const std::filesystem::path& link);
  // Makes earlier renames in the directory durable.
  virtual std::error_code SyncDirectory(const std::filesystem::path& directory);
  // Removes the file; a missing file is not an error.
  virtual std::error_code Remove(const std::filesystem::path& file);

  // The real calls, shared by every store that is not given others.
  static FileOps& Posix();
};

}  // namespace engine
