/*
 * Sets up a world, its graphics and the gallery scene, runs them on a clock that suits the
 * display, then saves the picture if one was asked for. The result is the exit code: 1 when the
 * picture cannot be written, otherwise 0.
 */
#include "app/GallerySession.h"

#include <ostream>

#include "game/art/ArtCatalog.h"
#include "engine/core/World.h"
#include "engine/display/Graphics.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/time/RealTimeDriver.h"
#include "ui/gallery/Gallery.h"

namespace app {

int GallerySession::Run(std::ostream& out) {
  engine::World world;
  engine::GraphicsOptions options;
  options.headless = _options.headless();
  options.art = &game::ArtCatalog::Book();
  options.artOnly = {"UI/", "Shape/", "Money/"};
  // Declared after world, so it is destroyed first, while the world it refers to still exists.
  engine::Graphics graphics(world, options);
  ui::Gallery::Register(world);
  world.LoadScene(ui::Gallery::kSceneName);
  if (graphics.windowed()) {
    engine::RealTimeDriver(world).Run([&] { return graphics.PollEvents(); }, _options.secondsGiven() ? _options.seconds() : 0);
  } else {
    engine::FixedStepDriver(world).RunFor(_options.secondsGiven() ? _options.seconds() : 1);
  }
  if (!_options.screenshot().empty()) {
    if (!graphics.SaveScreenshot(_options.screenshot())) {
      out << "bistro: could not write the screenshot " << _options.screenshot() << "\n";
      return 1;
    }
    out << "screenshot: " << _options.screenshot() << "\n";
  }
  world.Quit();
  return 0;
}

}  // namespace app
