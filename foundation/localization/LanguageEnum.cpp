/*
 * Turns a language value into its name or digits and reads either form back. Both directions share
 * the names in one switch, and parsing walks kAllLanguages against it, so a new language has to
 * join the enum, the array and the switch together.
 */
#include "foundation/localization/LanguageEnum.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace foundation {
namespace {

std::string_view NameOf(LanguageEnum language) {
  switch (language) {
    case LanguageEnum::unkonwn: return "unkonwn";
    case LanguageEnum::zh: return "zh";
    case LanguageEnum::zht: return "zht";
    case LanguageEnum::en: return "en";
    case LanguageEnum::fr: return "fr";
    case LanguageEnum::vi: return "vi";
    case LanguageEnum::jp: return "jp";
    case LanguageEnum::kr: return "kr";
    case LanguageEnum::de: return "de";
    case LanguageEnum::ru: return "ru";
    case LanguageEnum::pt: return "pt";
    case LanguageEnum::es: return "es";
    case LanguageEnum::it: return "it";
    case LanguageEnum::nl: return "nl";
    case LanguageEnum::th: return "th";
  }
  // Reached by a value outside the enum's list; the empty view tells ToString to print the number
  // instead.
  return {};
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b, bool ignoreCase) {
  if (!ignoreCase) return a == b;
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // std::tolower is undefined for negative values, which bytes above 0x7F become where char is
    // signed, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string ToString(LanguageEnum language) {
  const std::string_view name = NameOf(language);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<int>(language));
}

std::optional<LanguageEnum> ParseLanguageEnum(std::string_view text, bool ignoreCase) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  for (const LanguageEnum language : kAllLanguages)
    if (SameName(text, NameOf(language), ignoreCase)) return language;

  std::string_view digits = text;
  // std::from_chars takes a minus but no plus, so "+2000" is stripped to "2000" first; a lone "+"
  // leaves nothing and fails below.
  if (digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check refuses leftovers: "2000x" yields 2000 but stops at the x. Overflow arrives as
  // an error.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  for (const LanguageEnum language : kAllLanguages)
    if (static_cast<int>(language) == value) return language;
  return std::nullopt;
}

}  // namespace foundation
