/*
 * Runs headless sessions on a scratch preference store and checks what they yield: money and a
 * report in one test, a rendered picture in the other. The picture test compares pixel sums at the
 * places the layout gives, before and after hiding objects, so it needs no stored reference
 * picture. A figure drawn elsewhere would leave the sums at its expected place equal, and the test
 * would fail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/display/Graphics.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureAtlas.h"
#include "engine/time/FixedStepDriver.h"
#include "game/GameController.h"
#include "game/art/ArtCatalog.h"
#include "game/scene/RestaurantLayout.h"
#include "support/ScopedPreferenceStore.h"

namespace app {
namespace {

using game::ArtCatalog;
using game::RestaurantLayout;

TEST(GameSessionTest, AHeadlessMinuteServesMealsAndReportsThem) {
  test::ScopedPreferenceStore store;
  GameSession session(CommandLine::Parse({"--headless"}));
  const double start = session.controller().MoneyServices().Value();
  session.RunFixed(90);
  EXPECT_GT(session.controller().MoneyServices().Value(), start);
  std::ostringstream report;
  session.WriteReport(report);
  EXPECT_NE(report.str().find("american: speed level 1"), std::string::npos) << report.str();
  EXPECT_EQ(report.str().find("italian"), std::string::npos) << "locked restaurants are not reported";
}

// The pixels of a square of the picture around a world point of the first restaurant.
long long Sum(const engine::Image& image, engine::Vec2 world) {
  // One world unit is 50 pixels and the origin is the picture's middle; y is turned round because
  // rows count downwards. In a 540 by 960 picture, world (1, 2) is pixel (320, 380).
  const int px = static_cast<int>(image.width() / 2 + world.x * 50);
  const int py = static_cast<int>(image.height() / 2 - world.y * 50);
  long long sum = 0;
  // The square is 13 by 13 pixels and is not clipped, so it must lie wholly inside the picture.
  for (int y = py - 6; y <= py + 6; ++y)
    for (int x = px - 6; x <= px + 6; ++x) {
      const auto& p = image.at(x, y);
      // Unequal weights keep a change of hue from cancelling out: a red of 10 adds 10, a blue of
      // 10 adds 30.
      sum += p.r + 2 * p.g + 3 * p.b;
    }
  return sum;
}

TEST(GameSceneTest, TheScreenshotShowsTheCounterAndTheChefWhereTheLayoutPutsThem) {
  test::ScopedPreferenceStore store;
  GameSession session(CommandLine::Parse({"--headless"}));
  engine::World& world = session.world();
  engine::GraphicsOptions options;
  options.headless = true;
  options.art = &ArtCatalog::Book();
  options.artOnly = {"Room/american", "Kitchen/", "Chef/", "Counter/", "Bar/", "Furniture/", "Customer/", "Dish/"};
  engine::Graphics graphics(world, options);
  world.CreateObject("Main Camera").AddComponent<engine::Camera>();
  session.RunFixed(1);
  auto capture = [&] { return engine::Screenshot::Capture(world, &graphics.art(), &graphics.text(), 540, 960); };
  // Taken before anything is hidden, since both comparisons below need the complete scene.
  const engine::Image full = capture();
  ASSERT_EQ(full.width(), 540);

  const engine::Vec2 core = RestaurantLayout::kCounter;
  const engine::Vec2 chef = RestaurantLayout::kHearths[0] + engine::Vec2{0, RestaurantLayout::kChefBehindHearth};
  world.Find("Restaurant american/CounterCore")->SetActive(false);
  world.Find("Restaurant american/CookHearth 0/Open/Chef")->SetActive(false);
  world.Find("Restaurant american/RingHearth")->SetActive(false);
  // Steps the session on with the objects hidden before the second picture is taken.
  session.RunFixed(0.1);
  const engine::Image bare = capture();
  EXPECT_NE(Sum(full, core), Sum(bare, core)) << "the counter is drawn at its place";
  EXPECT_NE(Sum(full, chef), Sum(bare, chef)) << "the first chef is drawn behind his hearth";

  // The minimum starts far above what a square can reach: with 8-bit channels, 169 white pixels
  // give 169 * 6 * 255 = 258570.
  long long brightest = 0, darkest = 1LL << 40;
  // Five points down the middle; y = -8 falls on row 480 + 400 = 880, still inside the 960 rows.
  for (float y = -8; y <= 8; y += 4) {
    brightest = std::max(brightest, Sum(full, {0, y}));
    darkest = std::min(darkest, Sum(full, {0, y}));
  }
  EXPECT_NE(brightest, darkest) << "the picture is not blank";
}

}  // namespace
}  // namespace app
