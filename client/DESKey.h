// The key material of the client-configuration resource: the text fields "key" and "iv"
// (8 ASCII characters each) of a data asset shipped with the game ("DESKey"), made at build time.
#pragma once

#include <string>
#include <string_view>

namespace GameClient {

struct DESKey {
  static constexpr std::string_view DEFAULT_NAME = "DESKey";

  std::string key;
  std::string iv;

  // Reads the named asset. Throws std::runtime_error when it is missing or malformed, or
  // key or IV is not 8 bytes; the message never holds the material itself.
  static DESKey Load(std::string_view name = DEFAULT_NAME);
};

}  // namespace GameClient
