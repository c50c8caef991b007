/*
 * Builds the widget gallery in a headless world, renders it to an image and checks that the
 * widgets listed by path left visible pixels. Ink turns a widget's box into a pixel area of the
 * shot and measures its colour there. The one test then runs in stages on the same world: the
 * plain page, the dialogs over it, the waiting state. Each stage advances the loop before it
 * captures and writes a PNG to the working directory. The first image is kept to the end, because
 * the dialogs are judged by how much they changed it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/display/Graphics.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "support/ScopedLanguage.h"
#include "ui/ModMenu.h"
#include "ui/gallery/Gallery.h"
#include "ui/widgets/CommonPopup.h"

namespace ui {
namespace {

// How far the pixels of a widget's box differ from the page's plain background.
long Ink(const engine::Image& shot, const engine::GameObject& widget) {
  // The box is in canvas units, the shot in pixels. CanvasToScreen gives screen coordinates, and k
  // scales those to the shot. One factor taken from the widths serves both axes, so the shot must
  // have the screen's proportions.
  const auto* rect = widget.GetComponent<engine::RectTransform>();
  const engine::Rect box = rect->WorldRect();
  const auto* canvas = engine::UICanvas::Of(widget);
  const float k = static_cast<float>(shot.width()) / static_cast<float>(engine::Screen::width());
  const engine::Vec2 a = canvas->CanvasToScreen(box.min()) * k, b = canvas->CanvasToScreen(box.max()) * k;
  long ink = 0;
  // Screen y grows upwards and image rows grow downwards, so the top edge b.y gives the first row.
  // In a shot 1920 high, a box from y 100 to y 200 covers rows 1720 to 1819.
  for (int y = static_cast<int>(shot.height() - b.y); y < static_cast<int>(shot.height() - a.y); ++y)
    for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
      // A box may reach past the picture; only the part inside it counts.
      if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
      const engine::Rgba p = shot.at(x, y);
      // Sums the distance per channel from the background colour. A background pixel adds 0 and a
      // black one 252 + 230 + 191 = 673, so two black pixels already pass the test's limit of
      // 1000.
      ink += std::abs(p.r - 252) + std::abs(p.g - 230) + std::abs(p.b - 191);
    }
  return ink;
}

TEST(GalleryTest, TheScreenshotShowsEveryWidgetAndTheDialogsOverThem) {
  test::ScopedLanguage language(foundation::LanguageEnum::en);
  engine::World world;
  engine::GraphicsOptions options;
  options.headless = true;
  options.art = &game::ArtCatalog::Book();
  options.artOnly = {"UI/", "Shape/", "Money/"};
  options.pixelsPerUnit = 100;
  engine::Graphics graphics(world, options);
  engine::FixedStepDriver loop(world);
  Gallery::Build(world);
  loop.RunFrames(2);
  const std::filesystem::path out = std::filesystem::current_path() / "gallery.png";
  const engine::Image page = engine::Screenshot::Capture(world, &graphics.art(), &graphics.text(), 1080, 1920);
  ASSERT_TRUE(engine::PngFile::Write(page, out));

  for (const char* path : {"Gallery/Safe/Buttons/Normal", "Gallery/Safe/Buttons/Focused", "Gallery/Safe/Buttons/Pressed",
                           "Gallery/Safe/Buttons/Disabled", "Gallery/Safe/Two looks, toggles/Active",
                           "Gallery/Safe/Two looks, toggles/Inactive", "Gallery/Safe/Sliders, fills/Progress",
                           "Gallery/Safe/Sliders, fills/Timer",
                           "Gallery/Safe/Text fields/Your name", "Gallery/Safe/Text fields/Password",
                           "Gallery/Safe/Texts/Wrapped", "Gallery/Safe/Texts/BestFit", "Gallery/Safe/Scrolling, layout/List",
                           "Gallery/Safe/Scrolling, layout/Pages", "Gallery/Safe/Scrolling, layout/Grid"}) {
    const engine::GameObject* widget = world.Find(path);
    // Stops the test on a wrong path, since Ink takes the widget by reference. The paths are the
    // object names joined by slashes, commas and spaces included.
    ASSERT_NE(widget, nullptr) << path;
    EXPECT_GT(Ink(page, *widget), 1000) << path << " is drawn";
  }
  // The list made no more than a view's worth of its thousand rows.
  EXPECT_LE(world.Find("Gallery/Safe/Scrolling, layout/List/Content")->childCount(), 6u);
  // The focus frame sits on the focused button.
  EXPECT_NE(world.Find("Gallery/Safe/Buttons/Focused/FocusFrame"), nullptr);

  Gallery::ShowDialogs(world);
  loop.RunFor(0.5);
  const engine::Image dialogs = engine::Screenshot::Capture(world, &graphics.art(), &graphics.text(), 1080, 1920);
  ASSERT_TRUE(engine::PngFile::Write(dialogs, std::filesystem::current_path() / "gallery-dialogs.png"));
  // Top is null when no dialog is open, so this must hold before the next line reads its
  // component.
  ASSERT_NE(ModMenu::Of(world).Top(), nullptr);
  EXPECT_NE(ModMenu::Of(world).Top()->GetComponent<CommonPopup>(), nullptr);
  Gallery::ShowWaiting(world);
  loop.RunFor(1.2);
  ASSERT_TRUE(engine::PngFile::Write(engine::Screenshot::Capture(world, &graphics.art(), &graphics.text(), 1080, 1920),
                                     std::filesystem::current_path() / "gallery-waiting.png"));
  long changed = 0;
  for (int y = 0; y < page.height(); y += 8)
    for (int x = 0; x < page.width(); x += 8) changed += page.at(x, y) == dialogs.at(x, y) ? 0 : 1;
  // One pixel in every 8 by 8 block is compared. At 1080 by 1920 that makes 135 x 240 = 32400
  // samples, and more than 16200 must differ, which a small dialog without a dim behind it would
  // not reach.
  EXPECT_GT(changed, (page.width() / 8) * (page.height() / 8) / 2) << "the dialog's dim covers the page";
}

}  // namespace
}  // namespace ui
