/*
 * Replaces a file's contents with the given bytes and reports any stream failure as a general I/O
 * error.
 */
#include "app/autoplay/ScratchFileOps.h"

#include <fstream>

namespace app {

std::error_code ScratchFileOps::WriteDurably(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, since buffered bytes may fail to be written only now.
  out.close();
  return out ? std::error_code{} : std::make_error_code(std::errc::io_error);
}

}  // namespace app
