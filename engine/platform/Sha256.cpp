/*
 * Computes SHA-256 digests and keyed HMACs through OpenSSL's one-shot calls and writes them as
 * hexadecimal text; a failure in OpenSSL is thrown as std::runtime_error, so a returned digest is
 * complete.
 */
#include "engine/platform/Sha256.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace engine {

Sha256::Digest Sha256::Of(std::string_view bytes) {
  Digest digest{};
  unsigned int length = 0;
  // The reported length must equal the 32 bytes of Digest, or part of the array would still hold
  // its initial zeros.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size())
    throw std::runtime_error("SHA-256: OpenSSL cannot digest the data");
  return digest;
}

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view bytes) {
  Digest digest{};
  unsigned int length = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data, bytes.size(), digest.data(), &length) ==
          nullptr ||
      length != digest.size())
    throw std::runtime_error("HMAC-SHA-256: OpenSSL cannot digest the data");
  return digest;
}

std::string Sha256::Hex(const Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(digest.size() * 2);
  // High half first: the byte 0x3f gives 3 and then 15, so "3f"; a whole digest gives 64
  // characters.
  for (const std::uint8_t byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

}  // namespace engine
