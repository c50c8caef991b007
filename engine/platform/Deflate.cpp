/*
 * Packs with libdeflate in one call, into a buffer of the worst-case size, and unpacks with zlib
 * in chunks of 16384 bytes so that the size limit is applied as output appears. A packing failure
 * throws, while input that cannot be unpacked gives an empty optional.
 */
#include "engine/platform/Deflate.h"

#include <libdeflate.h>
#include <zlib.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct CompressorDeleter {
  void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// Making a compressor costs more than packing a small batch, so each thread keeps the last one.
libdeflate_compressor* CompressorFor(int level) {
  thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor;
  thread_local int compressorLevel = -1;
  if (!compressor || compressorLevel != level) {
    compressor.reset(libdeflate_alloc_compressor(level));
    // After a failed allocation the level is -1 and the pointer empty, so the next call tries
    // again.
    compressorLevel = compressor ? level : -1;
  }
  if (!compressor) throw std::runtime_error("deflate: cannot make a compressor of level " + std::to_string(level));
  return compressor.get();
}

}  // namespace

std::string Deflate::Compress(std::string_view bytes, int level) {
  libdeflate_compressor* compressor = CompressorFor(level);
  std::string out(libdeflate_deflate_compress_bound(compressor, bytes.size()), '\0');
  const std::size_t size = libdeflate_deflate_compress(compressor, bytes.data(), bytes.size(), out.data(), out.size());
  // libdeflate returns zero only for failure; even empty input packs to at least one byte.
  if (size == 0) throw std::runtime_error("deflate: the output did not fit its bound");
  out.resize(size);
  return out;
}

std::optional<std::string> Deflate::Inflate(std::string_view packed, std::size_t maxBytes) {
  z_stream stream{};
  // Negative window bits tell zlib to expect raw data with no header or checksum.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
  std::string out;
  char chunk[16384];
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = sizeof chunk;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const std::size_t produced = sizeof chunk - stream.avail_out;
    // Tested before appending, so the result never grows past maxBytes. With a limit of 10000, a
    // first chunk of 16384 bytes is refused whole.
    if (out.size() + produced > maxBytes) {
      status = Z_BUF_ERROR;
      break;
    }
    out.append(chunk, produced);
    if (status == Z_OK && produced == 0 && stream.avail_in == 0) status = Z_BUF_ERROR;  // truncated input
  }
  inflateEnd(&stream);
  // Bytes left over after the end of the stream also make the input invalid.
  if (status != Z_STREAM_END || stream.avail_in != 0) return std::nullopt;
  return out;
}

}  // namespace engine
