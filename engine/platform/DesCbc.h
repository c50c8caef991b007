// DES in CBC mode with PKCS#7 padding (OpenSSL), for the one shipped resource that still uses it.
//
// OpenSSL 3 keeps DES in its "legacy" provider. It is loaded explicitly, into a library
// context of its own so the rest of the program keeps the default providers untouched;
// when the provider is not installed every call throws std::runtime_error saying so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DesCbc {
 public:
  static constexpr std::size_t kKeySize = 8;
  static constexpr std::size_t kBlockSize = 8;

  // Both throw std::invalid_argument unless key and IV are 8 bytes each.
  static std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
  // The plain bytes, or nothing when the input is not whole blocks or its padding is wrong
  // (a wrong key shows as wrong padding almost always).
  static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

  // Whether DES can be used here (the legacy provider loads); never throws.
  static bool Available();
};

}  // namespace engine
