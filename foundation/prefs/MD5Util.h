// MD5 digests as 32 lowercase hexadecimal digits, and digest comparison.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class MD5Util {
 public:
  // The digest of the text's UTF-8 bytes.
  static std::string GetMD5(std::string_view text);
  static std::string GetMD5(const std::vector<std::uint8_t>& bytes);
  // The digest of a file's content; the empty string (and a log line) when it cannot be read.
  static std::string GetMD5ForFile(const std::filesystem::path& filePath);
  // Ordinal comparison ignoring ASCII letter case, for digests written either way.
  static bool EqualIgnoreCase(std::string_view thiz, std::string_view other);
};

}  // namespace foundation
