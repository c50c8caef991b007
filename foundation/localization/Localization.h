// The current language of the game, its number culture and resource folder, and the language the device suggests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "foundation/localization/CultureInfo.h"
#include "foundation/localization/LanguageEnum.h"

namespace foundation {

class Localization {
 public:
  // (old language, new language)
  using LanguageChange = engine::Event<LanguageEnum, LanguageEnum>;

  // The culture of each language that has one; a language without one uses "en-US".
  static const std::map<LanguageEnum, CultureInfo>& CultureInfos();
  // The folder prefix of each language: its name and a slash, or nothing for `unkonwn`.
  static const std::map<LanguageEnum, std::string>& LanguagePath();

  static LanguageEnum Language();
  // Logs the change, switches the number culture and tells every listener.
  static void SetLanguage(LanguageEnum value);
  static void Init(LanguageEnum lang) { SetLanguage(lang); }

  // The number culture of the current language.
  static const CultureInfo& Culture();

  static std::string CurrentPath();
  static std::string ConvertAssetPath(std::string_view path) { return CurrentPath() + std::string(path); }

  // Raised after every assignment of the language.
  static LanguageChange& OnLanguageChanged();

  // The language the device suggests: the text of the application file "language.txt" when
  // it ships (a name such as en or a value such as 2000, letter case mattering; any other
  // text throws std::runtime_error), else the device's own language.
  static LanguageEnum SystemLang();

  // The device's language: the program's --lang option when given, else the first of the
  // environment's LC_ALL, LC_MESSAGES and LANG that is set.
  static LanguageEnum DeviceLanguage();
  // The language of a locale name such as "zh_TW.UTF-8" or "fr-FR"; `unkonwn` for any other.
  static LanguageEnum FromLocaleName(std::string_view localeName);

  // The program's --lang option: a language name or value (any letter case) or a locale
  // name. False, with a log line, when it names no language; the option then has no effect.
  static bool SetLanguageOption(std::string_view text);
  static void ClearLanguageOption();
  // The language the --lang option named, if it named one.
  static std::optional<LanguageEnum> LanguageOption();
};

}  // namespace foundation
