// What the program settles before the game scene exists: the data directory and its log,
// where the assets are, the language and its text tables.
#pragma once

#include <filesystem>

#include "app/CommandLine.h"

namespace app {

class Startup {
 public:
  // sourceAssets is the source tree's assets folder, used when none ships beside the
  // program. False (with a message) when the game cannot start.
  static bool Prepare(const CommandLine& options, const std::filesystem::path& sourceAssets);

  // Past a file-size limit (RLIMIT_FSIZE) a write then fails like one to a full disk,
  // which the preference store and the log survive, instead of SIGXFSZ ending the game.
  static void SurviveFileSizeLimit();

  // Picks the language (--lang, else language.txt, else the environment) and loads the tables.
  static void ChooseLanguage(const CommandLine& options);
};

}  // namespace app
