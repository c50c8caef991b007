/*
 * Checks what sprites and texts share as drawables, namely sorting layers, visibility and fading,
 * and how each works out its bounds. Bounds come out in world space, so the object's transform and
 * its parents' apply on top of the local size, pivot or alignment. The fade test lets a fixed-step
 * loop advance the tweens, since they move only as the world's time does.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

TEST(SortingLayersTest, NamesMapToIdsInDrawOrder) {
  const struct {
    const char* name;
    int id;
  } cases[] = {{"Default", 0}, {"TableFood", 1}, {"HumanFood", 2}, {"UI", 3}, {"Overlay", 4}, {"Nope", -1}, {"", -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(SortingLayers::IdOf(c.name), c.id) << c.name;
    if (c.id >= 0) {
      EXPECT_EQ(SortingLayers::NameOf(c.id), c.name);
    }
  }
  // The two directions fail differently: an unknown name gives -1, while an unknown id gives the
  // name of the default layer.
  EXPECT_EQ(SortingLayers::NameOf(99), "Default");
}

TEST(DrawableTest, UnknownLayerNameIsLoggedAndIgnored) {
  World world;
  auto& sr = world.CreateObject("plate").AddComponent<SpriteRenderer>(Sprite("Dish/Plate"));
  sr.SetSortingLayerName("TableFood");
  EXPECT_EQ(sr.sortingLayerID(), SortingLayers::kTableFood);
  LogCapture log;
  // Only the case of one letter differs, so names must match exactly. The earlier layer stays in
  // force.
  sr.SetSortingLayerName("Tablefood");
  EXPECT_EQ(sr.sortingLayerName(), "TableFood");
  EXPECT_TRUE(log.Contains("Tablefood"));
}

TEST(DrawableTest, VisibleNeedsEnabledActiveAndSomeAlpha) {
  World world;
  GameObject& o = world.CreateObject("o");
  auto& sr = o.AddComponent<SpriteRenderer>(Sprite("x"));
  EXPECT_TRUE(sr.visible());
  sr.SetAlpha(0);
  EXPECT_FALSE(sr.visible());
  // Each condition is put back before the next is broken, so each false result has a single cause.
  sr.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(sr.color().a, 0.5f);
  sr.SetEnabled(false);
  EXPECT_FALSE(sr.visible());
  sr.SetEnabled(true);
  o.SetActive(false);
  EXPECT_FALSE(sr.visible());
}

TEST(SpriteRendererTest, BoundsFollowPivotScaleAndRotation) {
  World world;
  GameObject& parent = world.CreateObject("table");
  parent.transform().SetLocalPosition({2, 1, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  GameObject& o = parent.AddChild("seat");
  // The pivot is the middle of the bottom edge. The parent's scale doubles 1 x 0.5 to 2 x 1, and
  // the pivot lands on (2, 1), so the box runs from x 1 to 3 and from y 1 to 2.
  auto& sr = o.AddComponent<SpriteRenderer>(Sprite("Seat", {1, 0.5f}, {0.5f, 0}));
  Rect b = sr.bounds();
  EXPECT_NEAR(b.x, 1, 1e-5f);
  EXPECT_NEAR(b.y, 1, 1e-5f);
  EXPECT_NEAR(b.width, 2, 1e-5f);
  EXPECT_NEAR(b.height, 1, 1e-5f);
  // The set size is still scaled by the parent: 2 x 2 becomes 4 x 4. After the turn the box runs
  // from x -2 to 2.
  sr.SetSize({2, 2});
  o.transform().SetLocalRotation(90);
  b = sr.bounds();
  EXPECT_NEAR(b.width, 4, 1e-4f);
  EXPECT_NEAR(b.xMax(), 2, 1e-4f);  // a quarter turn: the sprite grows from its pivot towards -x
  sr.ResetSize();
  EXPECT_EQ(sr.size(), (Vec2{1, 0.5f}));
}

TEST(TextRendererTest, WideCharactersCountDoubleAndAlignmentMovesTheBox) {
  World world;
  GameObject& o = world.CreateObject("label");
  o.transform().SetLocalPosition({1, 1, 0});
  auto& text = o.AddComponent<TextRenderer>("ab", 1.0f);
  const float narrow = text.EstimatedSize().x;
  text.SetText("你好");
  EXPECT_GT(text.EstimatedSize().x, narrow * 1.5f);
  // At font size 1 a wide character takes one unit, so two take 2. A line is also one unit high,
  // which makes the two-line text below 2 high.
  EXPECT_FLOAT_EQ(text.EstimatedSize().x, 2.0f);
  text.SetText("a\nbbb");
  EXPECT_FLOAT_EQ(text.EstimatedSize().y, 2.0f);
  text.SetText("你好");
  text.SetAlignment(TextAlignment::Left);
  // The object stands at x 1 and the text is 2 wide: left alignment spans 1 to 3, right -1 to 1,
  // and centre 0 to 2.
  EXPECT_FLOAT_EQ(text.bounds().x, 1);
  text.SetAlignment(TextAlignment::Right);
  EXPECT_FLOAT_EQ(text.bounds().xMax(), 1);
  text.SetAlignment(TextAlignment::Center);
  EXPECT_FLOAT_EQ(text.bounds().center().x, 1);
}

TEST(DrawableTest, FadeTweensDriveSpritesAndTexts) {
  World world;
  FixedStepDriver loop(world, 0.1f);
  GameObject& label = world.CreateObject("label");
  auto& text = label.AddComponent<TextRenderer>("+12");
  auto& icon = label.AddComponent<SpriteRenderer>(Sprite("Money/Coin"));
  icon.SetColor({1, 0.5f, 0.2f, 1});
  Tweens::FadeTo(text, 0, 1.0f);
  Tweens::FadeTo(icon, 0, 1.0f);
  // Runs past the one-second fades, so that rounding in the 0.1 steps cannot leave them just short
  // of the end.
  loop.RunFor(1.2);
  EXPECT_NEAR(text.alpha(), 0, 1e-4f);
  EXPECT_NEAR(icon.alpha(), 0, 1e-4f);
  EXPECT_FLOAT_EQ(icon.color().g, 0.5f);  // only the alpha fades
}

}  // namespace
}  // namespace engine
