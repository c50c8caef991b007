// AES-CBC encryption of texts and bytes to Base64 and back: the plain text is extended
// with 0x00 bytes to a whole number of 16-byte blocks (nothing is added to a whole one).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

class AESUtil {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // The Base64 text of the cipher text. The key must be 16, 24 or 32 bytes and the IV 16
  // (std::invalid_argument otherwise).
  static std::string Encrypt(std::string_view data, std::string_view key, std::string_view iv);
  // The same, taking bytes and giving the bytes of the Base64 text.
  static Bytes Encrypt(const Bytes& data, std::string_view key, std::string_view iv);

  // The plain text of a Base64 cipher text, without the 0x00 fill at its end. Throws
  // std::invalid_argument when the text is not Base64 or not whole blocks.
  static std::string Decrypt(std::string_view data, std::string_view key, std::string_view iv);
  // The same, taking the bytes of the Base64 text and giving bytes.
  static Bytes Decrypt(const Bytes& data, std::string_view key, std::string_view iv);
  // Base64 text to the deciphered bytes, fill included: the common core of the above.
  static std::string DecryptInternal(std::string_view data, std::string_view key, std::string_view iv);

  // Encrypt and Decrypt with the shipped key material (AESKey).
  static std::string DefaultEncrypt(std::string_view text);
  static std::string DefaultDecrypt(std::string_view text);
};

}  // namespace foundation
