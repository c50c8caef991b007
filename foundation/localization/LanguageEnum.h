// The languages the game can be shown in; each name is also the folder of that language's resources.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The stored values are part of saved data and must never change. The zero value keeps its
// historic spelling.
enum class LanguageEnum : int {
  unkonwn = 0,
  zh = 1000,
  zht = 1001,
  en = 2000,
  fr = 3000,
  vi = 4000,
  jp = 5000,
  kr = 6000,
  de = 7000,
  ru = 8000,
  pt = 9000,
  es = 10000,
  it = 20000,
  nl = 30000,
  th = 40000,
};

// Every language, the zero value first.
inline constexpr std::array<LanguageEnum, 15> kAllLanguages = {
    LanguageEnum::unkonwn, LanguageEnum::zh, LanguageEnum::zht, LanguageEnum::en, LanguageEnum::fr,
    LanguageEnum::vi,      LanguageEnum::jp, LanguageEnum::kr,  LanguageEnum::de, LanguageEnum::ru,
    LanguageEnum::pt,      LanguageEnum::es, LanguageEnum::it,  LanguageEnum::nl, LanguageEnum::th,
};

// The language's name ("zh", "en", ..., "unkonwn"); an undefined value gives its decimal digits.
std::string ToString(LanguageEnum language);

// A language from its name or its stored value in decimal ("en" or "2000"), surrounding white
// space allowed. Nothing when the text names no language (undefined numbers included).
std::optional<LanguageEnum> ParseLanguageEnum(std::string_view text, bool ignoreCase);

}  // namespace foundation
