/*
 * Carries a language change through in a fixed order: language, tables, saved choice, then the
 * event that makes labels read their texts again. The choice is stored as the language's name in a
 * small file, which ReadChoice parses back.
 */
#include "ui/settings/LanguageSwitch.h"

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FileOps.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"

namespace ui {

using foundation::LanguageEnum;

// The language comes first because the tables are loaded in it, and the old dictionary is dropped
// before the new texts are read. The event comes last, or labels would pick up old texts. The
// result of WriteChoice is not used, so a failed save does not hold back the new texts.
void LanguageSwitch::Switch(LanguageEnum language) {
  foundation::Localization::SetLanguage(language);
  foundation::LocalizedDict::Ins().UnLoad();
  foundation::LString::Load_OrvoText();
  foundation::LString::Load_ScriptText();
  WriteChoice(language);
  OnTextsChanged().Invoke();
}

engine::Event<>& LanguageSwitch::OnTextsChanged() {
  static engine::Event<> event;
  return event;
}

std::filesystem::path LanguageSwitch::ChoicePath() { return engine::DataDirectory::Path() / kChoiceFile; }

std::optional<LanguageEnum> LanguageSwitch::ReadChoice() {
  std::ifstream in(ChoicePath(), std::ios::binary);
  if (!in) return std::nullopt;
  char buffer[64];  // a name or a number is short; more is no language anyway
  in.read(buffer, sizeof buffer);
  // A file shorter than the buffer ends the read early, so gcount tells how many bytes are real.
  const std::string text(buffer, static_cast<std::size_t>(in.gcount()));
  const std::optional<LanguageEnum> language = foundation::ParseLanguageEnum(text, false);
  if (!language || *language == LanguageEnum::unkonwn) {
    engine::Log::Error(ChoicePath().string(), " names no language (", engine::Log::Quote(text), "); it is ignored");
    return std::nullopt;
  }
  return language;
}

bool LanguageSwitch::WriteChoice(LanguageEnum language) {
  const std::filesystem::path file = ChoicePath();
  const std::filesystem::path temporary = file.string() + ".tmp";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // The name is written to a temporary file that is then renamed over the old one, so a crash
  // midway leaves the earlier choice whole. Syncing the directory makes the rename itself last.
  // Each step runs only if the one before it succeeded.
  engine::FileOps& ops = engine::FileOps::Posix();
  error = ops.WriteDurably(temporary, foundation::ToString(language));
  if (!error) error = ops.Rename(temporary, file);
  if (!error) error = ops.SyncDirectory(file.parent_path());
  if (error) {
    engine::Log::Error("the language choice could not be kept in ", file.string(), ": ", error.message());
    ops.Remove(temporary);
    return false;
  }
  return true;
}

}  // namespace ui
