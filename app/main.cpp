// The bistro program: the game in a window, or headless on the fixed frame clock.
#include <cstdlib>
#include <iostream>

#include "app/CommandLine.h"
#include "app/GallerySession.h"
#include "app/GameSession.h"
#include "app/Startup.h"
#include "app/autoplay/AutoplaySession.h"
#include "engine/platform/PreferenceStore.h"

int main(int argc, char** argv) {
  app::Startup::SurviveFileSizeLimit();
  const app::CommandLine options = app::CommandLine::Parse(argc, argv);
  if (!options.ok()) {
    std::cerr << "bistro: " << options.error() << "\nTry 'bistro --help'.\n";
    return 2;
  }
  if (options.help()) {
    std::cout << app::CommandLine::Usage();
    return 0;
  }
  if (!app::Startup::Prepare(options, BISTRO_SOURCE_ASSETS)) return 1;
  int status = 0;
  {
    if (options.gallery()) {
      status = app::GallerySession(options).Run(std::cout);
    } else if (options.autoplay()) {
      app::AutoplaySession autoplay(options);
      status = autoplay.Run(std::cout);
    } else {
      app::GameSession session(options);
      status = session.Run(std::cout);
    }
  }
  // The last save runs here, while everything it uses is still alive.
  engine::PreferenceStore::ReplaceShared(nullptr);
  return status;
}
