// UTF-8 decoding for text drawing: code points of a string, bad bytes read as U+FFFD.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
 public:
  // The code point starting at text[pos]; pos moves past it. Malformed input yields U+FFFD.
  static char32_t Next(std::string_view text, std::size_t& pos);
  static std::vector<char32_t> Decode(std::string_view text);
  // The UTF-8 bytes of a code point, appended; and of a whole string.
  static void Append(std::string& out, char32_t c);
  static std::string Encode(std::u32string_view text);
  // Characters drawn two columns wide (CJK, kana, hangul, full-width forms, emoji).
  static bool IsWide(char32_t c);
};

}  // namespace engine
