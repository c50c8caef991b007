/*
 * Wraps POSIX file calls and returns each failure as an error code made from errno. To replace a
 * file durably, a caller writes the new content under another name, renames it over the old file
 * and then syncs the directory; without that last step a power cut can undo the rename.
 */
#include "engine/platform/FileOps.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// Must be called straight after the failing call, before another one can overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // write may take only part of the data: if 4 of 10 bytes are written, the loop continues with
    // the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

std::error_code FileOps::WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return LastError();
  // A failed write skips fsync but still reaches close, and the first error is the one returned.
  std::error_code error = WriteAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = LastError();
  // close can report a delayed write error (e.g. on network file systems).
  if (::close(fd) != 0 && !error) error = LastError();
  return error;
}

std::error_code FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return LastError();
  return {};
}

std::error_code FileOps::Link(const std::filesystem::path& existing, const std::filesystem::path& link) {
  if (::link(existing.c_str(), link.c_str()) != 0) return LastError();
  return {};
}

std::error_code FileOps::SyncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (::fsync(fd) != 0) error = LastError();
  ::close(fd);
  return error;
}

std::error_code FileOps::Remove(const std::filesystem::path& file) {
  if (::unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
  return {};
}

FileOps& FileOps::Posix() {
  static FileOps ops;
  return ops;
}

}  // namespace engine
