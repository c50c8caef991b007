// Raw DEFLATE (RFC 1951, no zlib or gzip wrapper): libdeflate packs, zlib unpacks in a stream.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Deflate {
 public:
  // libdeflate's level 6 packs smaller and faster than zlib's default level on log text.
  static constexpr int kLevel = 6;

  static std::string Compress(std::string_view bytes, int level = kLevel);
  // The unpacked bytes, or nothing when the input is not one complete raw DEFLATE stream or
  // would unpack to more than maxBytes (a guard against a small body that unpacks huge).
  static std::optional<std::string> Inflate(std::string_view packed, std::size_t maxBytes);
};

}  // namespace engine
