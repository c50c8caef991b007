/*
 * Builds a whole PNG in memory and writes it in one go. Encode puts the pixel rows into one
 * buffer, deflates it and wraps the result in the chunks IHDR, IDAT and IEND through PutChunk;
 * Write saves those bytes.
 */
#include "engine/render/PngFile.h"

#include <zlib.h>

#include <array>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// PNG integers have the high byte first: 540 becomes 00 00 02 1C.
void PutBig32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone, while the checksum covers the type and the data.
void PutChunk(std::string& out, const char type[4], const std::string& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
  PutBig32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string PngFile::Encode(const Image& image) {
  const std::size_t stride = static_cast<std::size_t>(image.width()) * 4;
  std::string raw;
  raw.reserve((stride + 1) * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    raw.push_back('\0');  // no filter
    raw.append(reinterpret_cast<const char*>(image.row(y)), stride);
  }
  // compressBound gives the worst-case size; compress2 then sets packedSize to the bytes really
  // used, and the resize drops the rest.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 6);
  packed.resize(packedSize);

  std::string out("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBig32(header, static_cast<std::uint32_t>(image.width()));
  PutBig32(header, static_cast<std::uint32_t>(image.height()));
  // The explicit length is needed because the zero bytes would end a plain C string.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", "");
  return out;
}

bool PngFile::Write(const Image& image, const std::filesystem::path& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = Encode(image);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream bad too, so this one test covers it.
  if (!file) {
    Log::Error("cannot write the picture \"", path.string(), "\"");
    return false;
  }
  return true;
}

}  // namespace engine
