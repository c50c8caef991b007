// SHA-256 digests and HMAC-SHA-256 (OpenSSL), for checksums and derived identifiers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Sha256 {
 public:
  using Digest = std::array<std::uint8_t, 32>;

  static Digest Of(std::string_view bytes);
  static Digest Hmac(std::string_view key, std::string_view bytes);
  // Two lowercase hexadecimal digits per byte.
  static std::string Hex(const Digest& digest);
};

}  // namespace engine
