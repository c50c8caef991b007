/*
 * Computes digests of memory in one step and of files piece by piece, so a large file is never
 * held whole. The byte overload only views its data as text and forwards.
 */
#include "foundation/prefs/MD5Util.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Md5.h"

namespace foundation {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string MD5Util::GetMD5(std::string_view text) { return engine::Md5::Hex(engine::Md5::Of(text)); }

std::string MD5Util::GetMD5(const std::vector<std::uint8_t>& bytes) {
  return GetMD5(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string MD5Util::GetMD5ForFile(const std::filesystem::path& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    engine::Log::Warning("MD5: cannot open ", filePath.string());
    return {};
  }
  engine::Md5 md5;
  char buffer[64 * 1024];
  // The last read usually comes up short and fails, yet its bytes still count: 100,000 bytes
  // arrive as 65,536 and then 34,464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    md5.Update(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
  // Reaching the end also stops the loop, so only bad() tells a read error from a finished file.
  if (in.bad()) {
    engine::Log::Warning("MD5: cannot read ", filePath.string());
    return {};
  }
  return engine::Md5::Hex(md5.Finish());
}

bool MD5Util::EqualIgnoreCase(std::string_view thiz, std::string_view other) {
  if (thiz.size() != other.size()) return false;
  for (std::size_t i = 0; i < thiz.size(); ++i)
    if (LowerAscii(thiz[i]) != LowerAscii(other[i])) return false;
  return true;
}

}  // namespace foundation
