// The desktop's "cloud" for saved games: a folder the player chose (--archive-dir). An
// upload copies the preference file there with a SHA-256 checksum beside it ("NAME" and
// "NAME.sha256"); a download is accepted only when the checksum matches and the bytes are
// one whole preference file, and the store it replaces is kept aside, never deleted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/json/Json.h"

namespace host {

class CloudArchive {
 public:
  static constexpr std::string_view kChecksumSuffix = ".sha256";
  static constexpr std::string_view kKeptAsideInfix = ".replaced-";

  // An empty folder means the player chose none: every operation answers so.
  explicit CloudArchive(std::filesystem::path folder);

  // A plain file name: no folders, not "." or "..", printable, at most 128 bytes.
  static bool IsPlainFileName(std::string_view name);

  // Replies for the host's three operations: {"Status": bool, ...} with "Error" on failure.
  // Check: "Exists", and "Size" and "Time" (Unix seconds) when it exists.
  foundation::JRef<foundation::JObject> Check(std::string_view fileName) const;
  // Upload: the store's bytes as they are on disk now (the caller writes it out first).
  foundation::JRef<foundation::JObject> Upload(std::string_view fileName, const std::filesystem::path& storeFile) const;
  // Download: the verified bytes are put in `verified`; nothing is replaced yet.
  foundation::JRef<foundation::JObject> Download(std::string_view fileName, std::string& verified) const;

  // Puts verified bytes in place of the store file, atomically; the file replaced stays
  // as STORE.replaced-<unixSeconds>, returned in keptAside (empty when there was none).
  static std::error_code Install(const std::filesystem::path& storeFile, std::string_view bytes,
                                 std::int64_t unixSeconds, std::filesystem::path& keptAside);

 private:
  // The archive's path, or an error reply.
  std::optional<std::filesystem::path> PathOf(std::string_view fileName,
                                              foundation::JRef<foundation::JObject>& refusal) const;

  std::filesystem::path _folder;
};

}  // namespace host
