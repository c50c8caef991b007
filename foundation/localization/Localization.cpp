/*
 * Holds the current language and works out which one the device suggests. One static state keeps
 * the language, the --lang choice and the change event, while culture and resource folder are
 * looked up from the language on each call and so follow SetLanguage by themselves. SystemLang
 * asks language.txt first and then DeviceLanguage, which asks the option and then the environment.
 * Both only return a suggestion; it takes effect once a caller passes it to SetLanguage.
 */
#include "foundation/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace foundation {
namespace {

struct LocalizationState {
  LanguageEnum language = LanguageEnum::unkonwn;
  // Empty means no option is in force. A held unkonwn is different: "0" or "unkonwn" parses to it,
  // and DeviceLanguage then returns it without reading the environment.
  std::optional<LanguageEnum> languageOption;
  Localization::LanguageChange onLanguageChanged;
};

LocalizationState& State() {
  // Built on first call, so code running during static initialization elsewhere can use it too.
  static LocalizationState state;
  return state;
}

const CultureInfo& DefaultCulture() {
  static const CultureInfo culture("en-US", '.');
  return culture;
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Gives the lowercase parts of a locale name: "zh_TW.UTF-8" becomes "zh" and "tw". Even an empty
// name gives one empty part, and FromLocaleName relies on that when it takes front() and begin() +
// 1.
std::vector<std::string> SplitLocale(std::string_view localeName) {
  // "zh_TW.UTF-8@modifier": the encoding and modifier say nothing about the language.
  localeName = localeName.substr(0, localeName.find_first_of(".@"));
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= localeName.size()) {
    // Without the min, the last part would end at npos, and end + 1 would wrap to 0 and restart
    // the loop forever.
    const std::size_t end = std::min(localeName.find_first_of("_-", start), localeName.size());
    parts.push_back(Lowercase(localeName.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so an empty LC_ALL lets LC_MESSAGES
    // decide.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

const std::map<LanguageEnum, CultureInfo>& Localization::CultureInfos() {
  // unkonwn has no entry here, which sends Culture() to the "en-US" default.
  static const std::map<LanguageEnum, CultureInfo> cultures = {
      {LanguageEnum::zh, {"zh-CN", '.'}}, {LanguageEnum::zht, {"zh-TW", '.'}}, {LanguageEnum::en, {"en-US", '.'}},
      {LanguageEnum::fr, {"fr-FR", ','}}, {LanguageEnum::vi, {"vi-VN", ','}},  {LanguageEnum::jp, {"ja-JP", '.'}},
      {LanguageEnum::kr, {"ko-KR", '.'}}, {LanguageEnum::de, {"de-DE", ','}},  {LanguageEnum::ru, {"ru-RU", ','}},
      {LanguageEnum::pt, {"pt-PT", ','}}, {LanguageEnum::es, {"es-ES", ','}},  {LanguageEnum::it, {"it-IT", ','}},
      {LanguageEnum::nl, {"nl-NL", ','}}, {LanguageEnum::th, {"th-TH", '.'}},
  };
  return cultures;
}

const std::map<LanguageEnum, std::string>& Localization::LanguagePath() {
  static const std::map<LanguageEnum, std::string> paths = [] {
    std::map<LanguageEnum, std::string> table;
    // Built from the enum names, so zht gives "zht/". Renaming a language in NameOf therefore also
    // moves its resource folder.
    for (const LanguageEnum language : kAllLanguages)
      table[language] = language == LanguageEnum::unkonwn ? "" : ToString(language) + "/";
    return table;
  }();
  return paths;
}

LanguageEnum Localization::Language() { return State().language; }

void Localization::SetLanguage(LanguageEnum value) {
  engine::Log::Info("设置语言:", ToString(value));
  LocalizationState& state = State();
  const LanguageEnum old = state.language;
  // Stored before the event is raised, so a listener that calls Language, Culture or CurrentPath
  // already sees the new language. The event is raised even when old and new are equal.
  state.language = value;
  state.onLanguageChanged.Invoke(old, value);
}

const CultureInfo& Localization::Culture() {
  const auto it = CultureInfos().find(Language());
  return it == CultureInfos().end() ? DefaultCulture() : it->second;
}

std::string Localization::CurrentPath() {
  const auto it = LanguagePath().find(Language());
  return it == LanguagePath().end() ? std::string() : it->second;
}

Localization::LanguageChange& Localization::OnLanguageChanged() { return State().onLanguageChanged; }

LanguageEnum Localization::SystemLang() {
  if (const auto text = engine::Resources::ReadAsset("language.txt")) {
    // Parsing trims white space, so a line break at the end of the file does no harm.
    const auto language = ParseLanguageEnum(*text, false);
    engine::Log::Info("language.txt: ", engine::Log::Quote(*text), " -> ", language ? ToString(*language) : "not a language");
    if (!language) throw std::runtime_error("language.txt names no language: " + engine::Log::Quote(*text));
    return *language;
  }
  return DeviceLanguage();
}

LanguageEnum Localization::DeviceLanguage() {
  const LocalizationState& state = State();
  if (state.languageOption) {
    engine::Log::Info("device language from --lang: ", ToString(*state.languageOption));
    return *state.languageOption;
  }
  const std::string locale = EnvironmentLocale();
  const LanguageEnum language = FromLocaleName(locale);
  engine::Log::Info("device language: ", engine::Log::Quote(locale), " -> ", ToString(language));
  return language;
}

LanguageEnum Localization::FromLocaleName(std::string_view localeName) {
  // Keys are locale language codes, which differ from the enum names in places: "ja" maps to jp
  // and "ko" to kr. Chinese is absent because its script has to be told from the later parts.
  static const std::map<std::string, LanguageEnum, std::less<>> byCode = {
      {"en", LanguageEnum::en}, {"fr", LanguageEnum::fr}, {"de", LanguageEnum::de}, {"nl", LanguageEnum::nl},
      {"it", LanguageEnum::it}, {"ja", LanguageEnum::jp}, {"ko", LanguageEnum::kr}, {"pt", LanguageEnum::pt},
      {"ru", LanguageEnum::ru}, {"es", LanguageEnum::es}, {"th", LanguageEnum::th}, {"vi", LanguageEnum::vi},
  };
  const std::vector<std::string> parts = SplitLocale(localeName);
  if (parts.front() == "zh") {
    // Traditional script: named outright, or implied by the regions that write it.
    const bool traditional = std::any_of(parts.begin() + 1, parts.end(), [](const std::string& part) {
      // Any later part may decide: "zh-Hant" and "zh_HK" give zht, while "zh_CN" and plain "zh"
      // give zh.
      return part == "hant" || part == "tw" || part == "hk" || part == "mo";
    });
    return traditional ? LanguageEnum::zht : LanguageEnum::zh;
  }
  const auto it = byCode.find(parts.front());
  // An empty locale or one such as "C" ends here as unkonwn.
  return it == byCode.end() ? LanguageEnum::unkonwn : it->second;
}

bool Localization::SetLanguageOption(std::string_view text) {
  std::optional<LanguageEnum> language = ParseLanguageEnum(text, true);
  // Names and values go first, so "jp" is taken as a name, while "ja-JP" or "zh-TW" only succeeds
  // as a locale. Here unkonwn means not recognised and is not stored.
  if (!language && FromLocaleName(text) != LanguageEnum::unkonwn) language = FromLocaleName(text);
  if (!language) {
    engine::Log::Error("--lang: not a language: ", engine::Log::Quote(text));
    // Returns before the assignment, so an option accepted earlier stays in force.
    return false;
  }
  State().languageOption = language;
  return true;
}

void Localization::ClearLanguageOption() { State().languageOption.reset(); }

}  // namespace foundation
