/*
 * Settles folders, log, assets and language in an order where later steps rely on earlier ones.
 * The data directory is set before the log path is derived from it, and the asset roots before the
 * first resource is loaded. Missing assets stop the start, whereas language trouble is reported
 * and play goes on with another language.
 */
#include "app/Startup.h"

#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Resources.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"

namespace app {

bool Startup::Prepare(const CommandLine& options, const std::filesystem::path& sourceAssets) {
  if (!options.dataDir().empty()) engine::DataDirectory::Set(options.dataDir());
  engine::Log::SetFile(engine::DataDirectory::Path() / "bistro.log");
  engine::Resources::SetFallbackRoot(sourceAssets);
  if (!options.assets().empty()) {
    // Asked for by name: no other folder stands in for it.
    std::error_code error;
    // The error_code overload makes a failed lookup count as "not a folder" instead of throwing.
    if (!std::filesystem::is_directory(options.assets(), error)) {
      std::cerr << "bistro: --assets " << options.assets() << ": no such folder\n";
      return false;
    }
    engine::Resources::SetRoot(options.assets());
  }
  // Loading one known resource proves that the chosen root really holds the game's assets.
  if (!engine::Resources::Load("config", engine::Resources::Type::Text)) {
    std::cerr << "bistro: the game's assets were not found (looked in " << engine::Resources::Root() << ")\n";
    return false;
  }
  ChooseLanguage(options);
  return true;
}

void Startup::SurviveFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

void Startup::ChooseLanguage(const CommandLine& options) {
  using foundation::Localization;
  if (!options.lang().empty() && !Localization::SetLanguageOption(options.lang()))
    std::cerr << "bistro: unknown language '" << options.lang() << "'; using the system's\n";
  try {
    Localization::Init(Localization::SystemLang());
  } catch (const std::exception& e) {
    engine::Log::Error("the language file is unreadable (", e.what(), "); using the device language");
    // This second attempt is outside the try, so an exception from it reaches the caller.
    Localization::Init(Localization::DeviceLanguage());
  }
  foundation::LString::Load_OrvoText();
  foundation::LString::Load_ScriptText();
}

}  // namespace app
