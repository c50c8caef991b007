// The key material of the encrypted store: the text fields "key" and "iv" of a data asset
// shipped with the game ("AESKey" by default), never built into the code.
#pragma once

#include <string>
#include <string_view>

namespace foundation {

class AESKey {
 public:
  static constexpr std::string_view DEFAULT_NAME = "AESKey";

  static const std::string& DefaultKey() { return Key(DEFAULT_NAME); }
  static const std::string& DefaultIV() { return IV(DEFAULT_NAME); }
  // The fields of the named asset. Throws std::runtime_error when the asset is missing or
  // malformed, or the key is not 16, 24 or 32 bytes or the IV not 16; the message never
  // holds the material itself.
  static const std::string& Key(std::string_view keyName);
  static const std::string& IV(std::string_view keyName);

  // Assets are read once and kept; this makes the next use read them again.
  static void ForgetLoaded();
};

}  // namespace foundation
