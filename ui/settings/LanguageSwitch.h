// Switching the language while the game runs: the language is set (with its number
// culture), both text tables are loaded again in it (a language without tables falls back
// to English, then to the keys), the choice is kept in "language.txt" in the data
// directory, and OnTextsChanged tells every label to take its new text, so every open
// screen is re-labelled at once. The next start reads the choice back (Startup).
#pragma once

#include <filesystem>
#include <optional>

#include "engine/event/Event.h"
#include "foundation/localization/LanguageEnum.h"

namespace ui {

class LanguageSwitch {
 public:
  static constexpr const char* kChoiceFile = "language.txt";

  static void Switch(foundation::LanguageEnum language);
  // Raised after a switch, once the new tables are loaded.
  static engine::Event<>& OnTextsChanged();

  // The player's choice, kept in the data directory.
  static std::filesystem::path ChoicePath();
  // Nothing when no choice was made; a file that names no language is logged and read as none.
  static std::optional<foundation::LanguageEnum> ReadChoice();
  // False (logged) when the file cannot be written; the switch itself still happened.
  static bool WriteChoice(foundation::LanguageEnum language);
};

}  // namespace ui
