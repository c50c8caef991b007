#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/BesideViewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/OutputFill.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
namespace {

// The 540 x 960 screen is a 1080 x 1920 canvas: two canvas units a pixel.
class UITest : public ::testing::Test {
 protected:
  UITest() : canvas(world.CreateObject("Canvas").AddComponent<UICanvas>()) {
    world.CreateObject("Main Camera").AddComponent<Camera>();
  }
  ~UITest() override { Screen::Reset(); }

  RectTransform& Widget(GameObject& parent, const char* name, Vec2 anchor, Vec2 at, Vec2 size) {
    GameObject& o = parent.AddChild(name);
    auto& r = o.AddComponent<RectTransform>();
    r.SetPlaced(anchor, at, size);
    return r;
  }
  // Screen pixels of a canvas point.
  static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x / 2 + 270, canvasPoint.y / 2 + 480}; }
  void Tap(Vec2 canvasPoint) {
    InputSystem::Of(world).InjectTapAtScreen(Screen(canvasPoint));
    loop.RunFrames(1);
  }
  void Pointer(PointerEvent::Kind kind, Vec2 canvasPoint) {
    InputSystem::Of(world).Push({kind, Screen(canvasPoint), 0});
    loop.RunFrames(1);
  }

  World world;
  FixedStepDriver loop{world};
  UICanvas& canvas;
};

// A panel beside the game sits in the middle of its bar at its size on the bar it was made
// for, scales down (keeping its margins) on a narrower one and vanishes without one.
TEST_F(UITest, APanelBesideTheViewportFitsTheBarItIsOn) {
  auto& left = Widget(canvas.gameObject(), "left", {0, 1}, {0, -300}, {1040, 600});
  left.gameObject().AddComponent<BesideViewport>();
  auto& right = Widget(canvas.gameObject(), "right", {1, 1}, {0, -300}, {1040, 600});
  right.gameObject().AddComponent<BesideViewport>().side = BesideViewport::Side::Right;
  struct Case {
    int width;
    float scale;
  };
  Screen::SetSize(608, 1080);  // 1080 / 608 canvas units a pixel
  const float k = 1080.0f / 608;
  for (const Case w : {Case{1920, 1.0f}, Case{2560, 1.0f}, Case{1440, ((1440 - 608) / 2 * k - 124) / 1040},
                       Case{608, 0.0f}}) {
    Screen::SetOutput(w.width, 1080);
    canvas.Layout();
    const float bar = (w.width - 608) / 2 * k;
    EXPECT_NEAR(left.transform().localScale().x, w.scale, 1e-3f) << w.width;
    EXPECT_NEAR(right.transform().localScale().x, w.scale, 1e-3f) << w.width;
    EXPECT_NEAR(left.WorldCenter().x, -540 - bar / 2, 0.5f) << w.width;
    EXPECT_NEAR(right.WorldCenter().x, 540 + bar / 2, 0.5f) << w.width;
    EXPECT_NEAR(left.WorldCenter().y, canvas.rect().max().y - 300, 0.5f) << "its own height";
  }
}

// A canvas spanning a television's window: its panel, with the badge over its top edge, fills
// the height above the floor it leaves; its backdrop reaches the whole window; a tap on the
// bar beside the game's column reaches a button there. Over the column alone it is a plain canvas.
TEST_F(UITest, ASpanningCanvasFitsItsPanelToTheWindowAndTakesTapsBesideTheGame) {
  canvas.SpanOutput(1350, true, 150);
  GameObject& dialog = canvas.gameObject().AddChild("Dialog");
  dialog.AddComponent<RectTransform>().SetStretch();
  auto& backdrop = Widget(dialog, "Backdrop", {0, 0}, {}, {});
  backdrop.SetStretch();
  backdrop.gameObject().AddComponent<OutputFill>();
  auto& panel = Widget(dialog, "Panel", {0.5f, 0.5f}, {0, 0}, {1000, 1400});
  Widget(panel.gameObject(), "Badge", {0.5f, 1}, {0, 20}, {400, 100});  // 70 units over the edge
  auto& side = Widget(dialog, "Side", {0, 0.5f}, {200, 0}, {200, 200});  // on the left bar
  side.gameObject().AddComponent<UIImage>();
  int clicks = 0;
  auto click = side.gameObject().AddComponent<Button>().OnClick().Subscribe([&] { ++clicks; });

  Screen::SetSize(608, 1080);
  Screen::SetOutput(1920, 1080);
  canvas.Layout();
  const float floor = 150 * 608 / 1080.0f, p = 1 / canvas.unitsPerPixel();
  EXPECT_NEAR(p, (1080 - floor) / (1400 + 2 * 70 + 16), 1e-4f) << "the panel and its badge, with a margin";
  const Vec2 top = canvas.CanvasToScreen(panel.WorldRect().max() + Vec2{0, 70});
  EXPECT_NEAR(top.y, 1080 - 8 * p, 0.5f);
  const Vec2 bottom = canvas.CanvasToScreen(panel.WorldRect().min() - Vec2{0, 70});
  EXPECT_NEAR(bottom.y, floor + 8 * p, 0.5f);
  const Rect fill = backdrop.WorldRect();
  EXPECT_NEAR(canvas.CanvasToScreen(fill.min()).x, -656, 0.5f);
  EXPECT_NEAR(canvas.CanvasToScreen(fill.min()).y, 0, 0.5f);
  EXPECT_NEAR(canvas.CanvasToScreen(fill.max()).x, 608 + 656, 0.5f);
  InputSystem::Of(world).InjectTapAtScreen(canvas.CanvasToScreen(side.WorldCenter()));
  loop.RunFrames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_LT(canvas.CanvasToScreen(side.WorldCenter()).x, 0) << "beside the game's column";

  Screen::SetOutput(608, 1080);
  canvas.Layout();
  EXPECT_FALSE(canvas.spans());
  EXPECT_NEAR(canvas.unitsPerPixel(), 1080 / 608.0f, 1e-5f);
  EXPECT_NEAR(backdrop.WorldRect().width, canvas.rect().width, 1e-3f);
}

TEST_F(UITest, RectanglesFollowTheirAnchorsPivotAndOffsets) {
  auto& corner = Widget(canvas.gameObject(), "corner", {1, 1}, {-20, -20}, {200, 100});
  corner.SetPivot({1, 1});
  auto& fill = Widget(corner.gameObject(), "fill", {0, 0}, {}, {});
  fill.SetOffsets({10, 10}, {-10, -10});
  fill.SetAnchorMax({1, 1});
  auto& full = Widget(canvas.gameObject(), "full", {}, {}, {});
  full.SetStretch();
  canvas.Layout();
  EXPECT_EQ(canvas.rect(), (Rect{-540, -960, 1080, 1920}));
  EXPECT_EQ(corner.transform().localPosition(), (Vec3{520, 940, 0}));
  EXPECT_EQ(corner.rect(), (Rect{-200, -100, 200, 100}));
  EXPECT_EQ(fill.rect().size(), (Vec2{180, 80}));
  EXPECT_EQ(fill.transform().position(), (Vec3{420, 890, 0}));  // the middle of the corner box
  EXPECT_EQ(full.rect().size(), (Vec2{1080, 1920}));
  EXPECT_EQ(fill.offsetMin(), (Vec2{10, 10}));
  EXPECT_EQ(fill.offsetMax(), (Vec2{-10, -10}));
  Screen::SetSize(540, 1170);  // a taller screen: the canvas grows in height only
  canvas.Layout();
  EXPECT_NEAR(full.rect().height, 2340, 1e-2f);
  EXPECT_FLOAT_EQ(full.rect().width, 1080);
}

TEST_F(UITest, InterfaceIsDrawnOverTheWorldAndFadedByItsGroup) {
  TextureAtlas atlas(64, 64);
  atlas.Add("Shape/White", Image(4, 4, {255, 255, 255, 255}));
  atlas.Add("Green", Image(4, 4, {0, 200, 0, 255}));
  GameObject& ground = world.CreateObject("ground");
  auto& sr = ground.AddComponent<SpriteRenderer>(Sprite("Green", {20, 20}));
  sr.SetSortingLayerName("Overlay");  // even the top world layer is under the interface
  auto& panel = Widget(canvas.gameObject(), "panel", {0, 1}, {0, 0}, {400, 200});
  panel.SetPivot({0, 1});
  panel.gameObject().AddComponent<UIImage>().SetColor({1, 0, 0, 1});
  Image shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
  EXPECT_EQ(shot.at(10, 10), (Rgba{255, 0, 0, 255}));    // the panel in the top-left corner
  EXPECT_EQ(shot.at(10, 110), (Rgba{0, 200, 0, 255}));   // below its 100 pixels, the world
  EXPECT_EQ(shot.at(210, 10), (Rgba{0, 200, 0, 255}));   // right of its 200 pixels
  panel.gameObject().AddComponent<WidgetGroup>().SetAlpha(0.5f);
  shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
  EXPECT_NEAR(shot.at(10, 10).r, 128, 2);
  EXPECT_NEAR(shot.at(10, 10).g, 100, 2);
}

// A layer switched off, its own or one it sits in, shows and catches nothing, and a widget
// with no canvas to map it is never drawn in the world (where its canvas units would make
// it a hundred times too big).
TEST_F(UITest, WidgetsOfASwitchedOffLayerAreNeitherDrawnNorHit) {
  TextureAtlas atlas(64, 64);
  atlas.Add("Shape/White", Image(4, 4, {255, 255, 255, 255}));
  atlas.Add("Green", Image(4, 4, {0, 200, 0, 255}));
  world.CreateObject("ground").AddComponent<SpriteRenderer>(Sprite("Green", {20, 20}));
  GameObject& layer = canvas.gameObject().AddChild("layer");
  auto& inner = layer.AddComponent<UICanvas>();
  auto& panel = Widget(layer, "panel", {0.5f, 0.5f}, {0, 0}, {300, 120});
  panel.gameObject().AddComponent<UIImage>().SetColor({1, 0, 0, 1});
  int clicks = 0;
  auto click = panel.gameObject().AddComponent<Button>().OnClick().Subscribe([&] { ++clicks; });
  auto redPixels = [&] {
    const Image shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) red += shot.at(x, y).r > 128 ? 1 : 0;
    return red;
  };
  ASSERT_EQ(redPixels(), 150 * 60);
  struct Case {
    const char* what;
    std::function<void(bool)> off;
  };
  const Case cases[] = {
      {"its canvas switched off", [&](bool off) { inner.SetEnabled(!off); }},
      {"its object inactive", [&](bool off) { layer.SetActive(!off); }},
      {"the canvas it sits in switched off", [&](bool off) { canvas.SetEnabled(!off); }},
      {"both canvases switched off",
       [&](bool off) {
         inner.SetEnabled(!off);
         canvas.SetEnabled(!off);
       }},
      {"the canvas it sits in inactive", [&](bool off) { canvas.gameObject().SetActive(!off); }},
      {"no canvas at all", [&](bool off) { panel.gameObject().SetParent(off ? nullptr : &layer, false); }},
  };
  for (const Case& c : cases) {
    c.off(true);
    EXPECT_EQ(redPixels(), 0) << c.what;
    clicks = 0;
    Tap({0, 0});
    EXPECT_EQ(clicks, 0) << c.what;
    c.off(false);
    EXPECT_EQ(redPixels(), 150 * 60) << c.what << ", back on";
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << c.what << ", back on";
  }
}

TEST_F(UITest, ButtonsClickOnPressAndReleaseOverThemAndKeepTheTapFromTheWorld) {
  auto& rect = Widget(canvas.gameObject(), "buy", {0.5f, 0.5f}, {0, -400}, {300, 120});
  rect.gameObject().AddComponent<UIImage>();
  auto& button = rect.gameObject().AddComponent<Button>();
  int clicks = 0, worldTaps = 0;
  auto click = button.OnClick().Subscribe([&] { ++clicks; });
  auto tap = InputSystem::Of(world).OnSimpleTap().Subscribe([&](const Gesture&) { ++worldTaps; });
  Tap({100, -400});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(worldTaps, 0);
  Tap({200, -400});  // beside it: the world's
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(worldTaps, 1);
  Pointer(PointerEvent::Kind::Down, {0, -400});
  Pointer(PointerEvent::Kind::Move, {0, 0});
  Pointer(PointerEvent::Kind::Up, {0, 0});  // released elsewhere: no click
  EXPECT_EQ(clicks, 1);
  rect.gameObject().AddComponent<WidgetGroup>().SetInteractable(false);
  Tap({0, -400});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.gameObject().GetComponent<UIImage>()->color(), Color::White());  // the press shade is undone
}

struct Pager : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
  std::vector<std::string> seen;
  float moved = 0;
  void OnBeginDrag(const PointerEventData&) override { seen.push_back("begin"); }
  void OnDrag(const PointerEventData& d) override {
    seen.push_back("drag");
    moved += d.delta.x;
  }
  void OnEndDrag(const PointerEventData&) override { seen.push_back("end"); }
};

TEST_F(UITest, DraggingAListTakesThePressFromTheButtonInIt) {
  auto& list = Widget(canvas.gameObject(), "list", {0.5f, 0.5f}, {}, {1000, 400});
  auto& pager = list.gameObject().AddComponent<Pager>();  // no drawing: never hit itself
  auto& item = Widget(list.gameObject(), "item", {0.5f, 0.5f}, {}, {300, 300});
  item.gameObject().AddComponent<UIImage>();
  int clicks = 0;
  auto click = item.gameObject().AddComponent<Button>().OnClick().Subscribe([&] { ++clicks; });
  Pointer(PointerEvent::Kind::Down, {0, 0});
  Pointer(PointerEvent::Kind::Move, {10, 0});   // 5 pixels: not yet a drag
  Pointer(PointerEvent::Kind::Move, {100, 0});  // 50 pixels
  Pointer(PointerEvent::Kind::Up, {100, 0});
  EXPECT_EQ(pager.seen, (std::vector<std::string>{"begin", "drag", "end"}));
  EXPECT_FLOAT_EQ(pager.moved, 45);  // pixels moved since the last event before the drag began
  EXPECT_EQ(clicks, 0);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UITest, SliderFillSpansItsValue) {
  auto& bar = Widget(canvas.gameObject(), "bar", {0.5f, 0.5f}, {}, {400, 40});
  auto& fill = Widget(bar.gameObject(), "fill", {}, {}, {});
  auto& slider = bar.gameObject().AddComponent<Slider>();
  slider.SetFill(&fill);
  slider.SetValue(1.5f);
  EXPECT_FLOAT_EQ(slider.value(), 1);
  slider.SetValue(0.25f);
  canvas.Layout();
  EXPECT_FLOAT_EQ(fill.rect().width, 100);
  EXPECT_FLOAT_EQ(fill.transform().position().x, -150);
}

}  // namespace
}  // namespace engine
