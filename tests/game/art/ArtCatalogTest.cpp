/*
 * Checks the picture catalogue at three depths: names and sizes alone, pictures painted into an
 * atlas, and a small scene rendered to an image. Names follow a "Group/Item" pattern, and painting
 * takes a list of prefixes, so each test paints just the groups it needs. The atlas has to be
 * painted before the scene is captured, since the capture draws from it.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "game/art/ArtCatalog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/scene/RestaurantLayout.h"

namespace game {
namespace {

using namespace engine;

// Scans the region row by row and stops at the first pixel that is not fully transparent. A region
// with no width or height has no ink.
bool HasInk(const Image& atlas, const AtlasRegion& r) {
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      if (atlas.at(x, y).a > 0) return true;
  return false;
}

TEST(ArtCatalogTest, EveryNameHasASizeAndTheCuisinesTheirPictures) {
  for (const std::string& name : ArtCatalog::Book().Names()) {
    const Sprite s = ArtCatalog::Get(name);
    EXPECT_GT(s.size.x, 0) << name;
    EXPECT_GT(s.size.y, 0) << name;
  }
  for (std::string_view cuisine : RestaurantLayout::kRestaurantIDs) {
    EXPECT_TRUE(ArtCatalog::Has(ArtCatalog::Room(cuisine))) << cuisine;
    EXPECT_TRUE(ArtCatalog::Has(ArtCatalog::Emblem(cuisine))) << cuisine;
    for (int chef = 0; chef < 3; ++chef)
      for (int type = 0; type < 4; ++type) EXPECT_TRUE(ArtCatalog::Has(ArtCatalog::Dish(cuisine, chef, type)));
  }
  EXPECT_EQ(ArtCatalog::Get("Room/thai").size, (Vec2{10.8f, 19.2f}));
  EXPECT_EQ(ArtCatalog::Customer(7), "Customer/1");
  // The capture has to exist before the unknown cuisine is asked for. That request falls back to
  // the american dish and leaves a log line naming the cuisine.
  LogCapture log;
  EXPECT_EQ(ArtCatalog::Dish("martian", 0, 0), ArtCatalog::Dish("american", 0, 0));
  EXPECT_TRUE(log.Contains("martian"));
}

TEST(ArtCatalogTest, BuildPaintsTheChosenPicturesAtTheDensity) {
  TextureAtlas atlas(1024, 1024);
  const std::string_view only[] = {"Food/", "Customer/", "Bubble/", "Money/", "Dish/"};
  ArtCatalog::Book().PaintInto(atlas, 40, only);
  // Counts the names under the chosen prefixes. No prefix is the start of another, so a name adds
  // at most one, and an equal atlas size means nothing else was painted.
  std::size_t expected = 0;
  for (const std::string& name : ArtCatalog::Book().Names())
    for (std::string_view p : only) expected += name.starts_with(p) ? 1 : 0;
  EXPECT_EQ(atlas.size(), expected);
  const AtlasRegion* plate = atlas.Find("Dish/Plate");
  ASSERT_NE(plate, nullptr);
  // At 40 pixels per unit, a plate one unit wide becomes 40 pixels.
  EXPECT_EQ(plate->width, 40);
  for (const std::string& name : ArtCatalog::Book().Names())
    if (const AtlasRegion* r = atlas.Find(name)) {
      // Names outside the chosen groups have no region and are skipped by the condition above.
      EXPECT_TRUE(HasInk(atlas.image(), *r)) << name;
    }
  EXPECT_EQ(atlas.Find("Counter/Ring"), nullptr);
}

// A corner of a restaurant: the counter in the middle of the screen and a chef at its top.
TEST(ArtCatalogTest, ARestaurantSceneShowsTheCounterAndTheChefWhereTheyStand) {
  TextureAtlas atlas(2048, 2048);
  const std::string_view only[] = {"Room/american", "Counter/", "Chef/", "Kitchen/"};
  ArtCatalog::Book().PaintInto(atlas, ArtCatalog::kPixelsPerUnit, only);
  World world;
  world.CreateObject("Main Camera").AddComponent<Camera>();
  auto put = [&](const std::string& name, Vec2 at, int order) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(Vec3(at, 0));
    o.AddComponent<SpriteRenderer>(ArtCatalog::Get(name)).SetSortingOrder(order);
  };
  put("Room/american", {0, 0}, -100);
  // Captured before the counter and chef are added. The second capture uses the same world and
  // size, so a pixel that differs comes from the three objects put in between.
  const Image bare = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
  put("Counter/Ring", {0, 0}, 0);
  put("Kitchen/Hearth", {0, 6}, 0);
  put("Chef/0", {0, 7}, 1);
  const Image shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
  auto pixel = [](const Image& image, Vec2 at) {
    // The 10.8 by 19.2 unit room fills 540 by 960 pixels at 50 pixels per unit, with the world
    // origin at pixel (270, 480). Image rows grow downwards, hence the minus: the chef at {0, 7}
    // is read at (270, 130).
    return image.at(static_cast<int>(270 + 50 * at.x), static_cast<int>(480 - 50 * at.y));
  };
  // Not blank: the room covers the screen with more than one colour.
  EXPECT_NE(pixel(bare, {-4, -5}), pixel(bare, {-4, 7}));
  // The ring's band at 1.62 units from its centre, the chef's white hat at his place.
  for (Vec2 at : {Vec2{1.62f, 0}, Vec2{0, -1.62f}, Vec2{-1.3f, 1.0f}}) EXPECT_NE(pixel(shot, at), pixel(bare, at));
  const Rgba hat = pixel(shot, {0, 7});
  EXPECT_GT(hat.r, 200);
  EXPECT_GT(hat.g, 200);
  EXPECT_GT(hat.b, 200);
  EXPECT_EQ(pixel(shot, {0, 0}), pixel(bare, {0, 0}));  // the ring's hole shows the floor
}

}  // namespace
}  // namespace game
