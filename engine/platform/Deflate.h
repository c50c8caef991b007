// Raw DEFLATE (RFC 1951, no zlib or gzip wrapper): libdeflate packs, zlib unpacks in a stream.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Deflate {
 public:
  // On a 50-entry log batch libdeflate's level 5 packs a little smaller than zlib's default
  // level in less time (BM_Deflate); levels 7 and up cost much more for a few bytes.
  static constexpr int kLevel = 5;

  static std::string Compress(std::string_view bytes, int level = kLevel);
  // The unpacked bytes, or nothing when the input is not one complete raw DEFLATE stream or
  // would unpack to more than maxBytes (a guard against a small body that unpacks huge).
  static std::optional<std::string> Inflate(std::string_view packed, std::size_t maxBytes);
};

}  // namespace engine
