// Builds a token tree from JSON text, placing the whole document in one arena.
#pragma once

#include <string_view>

#include "foundation/json/JRef.h"

namespace foundation {

class JToken;

class JsonTreeBuilder {
 public:
  // The root token, or null when the text holds no token; raises JsonException.
  static JRef<JToken> Build(std::string_view text);
};

}  // namespace foundation
