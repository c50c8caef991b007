// Base64 with the standard alphabet and '=' fill, no line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  static void Encode(std::string_view bytes, std::string& out);
  // The bytes, or nothing when the text is not Base64: a length that is not a multiple of
  // four, a character outside the alphabet (white space included), misplaced or excess '='.
  static std::optional<std::string> Decode(std::string_view text);
  static bool Decode(std::string_view text, std::string& out);
};

}  // namespace engine
