/*
 * Text helpers for the tables: line break markers, a scan for Chinese or English characters, and
 * placeholder formatting. A lookup turns its arguments into text, passes through LocalizedDict,
 * and comes back here for Format and then RecoverNewLine.
 */
#include "foundation/localization/LocalizedUtil.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "foundation/json/NumberText.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/Localization.h"

namespace foundation {
namespace {

// Searching resumes behind each match in the source, so replaced text is not searched again:
// "$$$$" becomes a line break and one "$". from must not be empty, or the search would find the
// same spot forever.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    result.append(text.substr(start, at - start)).append(to);
    start = at + from.size();
  }
  result.append(text.substr(start));
  return result;
}

// The code points of a UTF-8 text; a malformed byte reads as itself and never as an ideograph.
template <typename Visit>
bool AnyCodePoint(std::string_view text, Visit visit) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::uint32_t code = lead;
    std::size_t length = 1;
    // Only three-byte sequences are decoded, since U+4E00 to U+9FA5 all take that form: E4 B8 AD
    // gives 0x4E2D. Other non-ASCII bytes are visited singly as values from 0x80 to 0xFF, which
    // match neither test.
    if (lead >= 0xE0 && lead < 0xF0 && i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
        code = ((lead & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        length = 3;
      }
    }
    if (visit(code)) return true;
    i += length;
  }
  return false;
}

bool IsChinese(std::uint32_t code) { return code >= 0x4E00 && code <= 0x9FA5; }
bool IsAsciiLetter(std::uint32_t code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

// The argument index of a placeholder's inside ("0", "1,5", "0:00."), or nothing.
std::optional<std::size_t> PlaceholderIndex(std::string_view inside) {
  // Cuts off a width or format part: "1,5" leaves "1" and "0:00." leaves "0".
  const std::string_view digits = inside.substr(0, inside.find_first_of(",:"));
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole of digits must be a number, so "", "name", "-1" and "0 " give no index.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return index;
}

}  // namespace

std::string LocalizedUtil::RecoverNewLine(std::string_view text) { return ReplaceAll(text, NEWLINE_PLACEHOLDER, NEWLINE); }
std::string LocalizedUtil::ReplaceNewLine(std::string_view text) { return ReplaceAll(text, NEWLINE, NEWLINE_PLACEHOLDER); }

bool LocalizedUtil::ContainChinese(std::string_view text) { return AnyCodePoint(text, IsChinese); }

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view text) {
  return AnyCodePoint(text, [](std::uint32_t code) { return IsChinese(code) || IsAsciiLetter(code); });
}

std::string LocalizedUtil::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string result;
  result.reserve(format.size());
  bool faulty = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    // Checked before placeholders, so "{{0}}" comes out as "{0}" and uses no argument.
    if ((c == '{' || c == '}') && doubled) {
      result.push_back(c);
      ++i;
      continue;
    }
    if (c == '{') {
      const std::size_t close = format.find('}', i);
      const auto index = close == std::string_view::npos ? std::nullopt : PlaceholderIndex(format.substr(i + 1, close - i - 1));
      if (index && *index < args.size()) {
        result.append(args[*index]);
        // Moves to the closing brace, and the loop's ++i steps past it. The argument's own text is
        // not scanned, so braces in it survive.
        i = close;
        continue;
      }
      faulty = true;
    } else if (c == '}') {
      faulty = true;
    }
    // A brace that failed above is copied like any other character and the rest follows in later
    // passes, so "{5}" with two arguments stays "{5}". The flag keeps this to one log line per
    // call.
    result.push_back(c);
  }
  if (faulty) engine::Log::Error("text format without a matching argument: ", format);
  return result;
}

std::string LocalizedUtil::ArgumentText(double value) {
  // The culture is read at call time, so the decimal mark follows the language current at the
  // lookup; float arguments come through here too.
  return Localization::Culture().Localize(NumberText::DoubleToText(value));
}

std::string LocalizedUtil::Lookup(std::string_view key, const std::vector<std::string>& args) {
  return LocalizedDict::Ins().Localized(key, args);
}

}  // namespace foundation
