/*
 * Builds small widget trees on a canvas and checks what the toolkit makes of them: places and
 * sizes, text, scroll positions, focus, clicks and the pixels of a captured image. The fixture
 * owns the world, its canvas and a fixed-step driver, and a test adds its widgets with the placing
 * helper. Input is queued on the world's input system and takes effect when a frame runs, so the
 * helpers run one frame after each event. Where a test needs places without a frame or a capture,
 * it asks the canvas for a layout pass first. Expected numbers are in canvas units, while pixels
 * of a captured image are half as many and count down from the top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/TextEntry.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureAtlas.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIText.h"

namespace engine {
namespace {

// The 540 x 960 screen is a 1080 x 1920 canvas: two canvas units a pixel.
class ToolkitTest : public ::testing::Test {
 protected:
  ToolkitTest() : canvas(world.CreateObject("Canvas").AddComponent<UICanvas>()) {
    world.CreateObject("Main Camera").AddComponent<Camera>();
    // The sink captures the fixture itself, so it may be called just as long as the fixture lives;
    // the destructor takes it out again.
    sink = Log::AddSink([this](LogLevel level, std::string_view line) {
      if (level >= LogLevel::Warning) logged.emplace_back(line);
    });
  }
  // The body of a destructor runs before the members go, so the sink is removed while the vector
  // it writes to still exists. The screen settings are reached through static calls and would
  // otherwise carry over into the next test.
  ~ToolkitTest() override {
    Log::RemoveSink(sink);
    Screen::Reset();
  }
  // The anchor is the middle of the parent, so a position is the offset from the parent's centre
  // to the widget's: {0, 300} puts it 300 units above the middle.
  RectTransform& Widget(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    auto& r = parent.AddChild(name).AddComponent<RectTransform>();
    r.SetPlaced({0.5f, 0.5f}, at, size);
    return r;
  }
  // The canvas has its origin in the middle of the screen and y pointing up. Canvas (200, 0) gives
  // 200 / 2 + 270 = 370 and 0 / 2 + 480 = 480.
  static Vec2 Screen(Vec2 canvasPoint) { return {canvasPoint.x / 2 + 270, canvasPoint.y / 2 + 480}; }
  // One frame per event keeps a press, its moves and its release in separate frames, which is what
  // gives a drag its speed.
  void Pointer(PointerEvent::Kind kind, Vec2 canvasPoint) {
    InputSystem::Of(world).Push({kind, Screen(canvasPoint), 0});
    loop.RunFrames(1);
  }
  // The number of steps sets the speed, as each step lasts one frame: 200 units in 4 steps is 50
  // units a frame. The last move already reaches the end point, so the release adds no distance.
  // The cast keeps i / steps from being an integer division, which would give 0 until the last
  // step.
  void Drag(Vec2 from, Vec2 to, int steps) {
    Pointer(PointerEvent::Kind::Down, from);
    for (int i = 1; i <= steps; ++i) Pointer(PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / steps));
    Pointer(PointerEvent::Kind::Up, to);
  }
  // Inside the fixture the plain name Key finds this method, so the type has to be written
  // engine::Key here. Before a :: functions are passed over in the lookup, which is why
  // Key(Key::Down) works in the tests.
  void Key(engine::Key key) {
    InputSystem::Of(world).PushKey(key);
    loop.RunFrames(1);
  }

  // Members are built in the order they are declared, and both the driver and the canvas reference
  // are made from the world, so it has to stay first.
  World world;
  FixedStepDriver loop{world};
  UICanvas& canvas;
  // Lines at Warning level or above, oldest first, for tests that expect a complaint.
  std::vector<std::string> logged;
  std::uint64_t sink = 0;
};

TEST_F(ToolkitTest, LayoutGroupsPlaceTheirChildrenAndFittersSizeToThem) {
  auto& column = Widget(canvas.gameObject(), "column", {}, {400, 100});
  auto& group = column.gameObject().AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  group.SetPadding({10, 10, 20, 20});
  group.SetSpacing(5);
  group.SetStretchCross(true);
  // The flags leave the width alone and fit the height, so the column stays 400 wide and its
  // starting height of 100 is replaced.
  column.gameObject().AddComponent<ContentSizeFitter>(false, true);
  for (int i = 0; i < 3; ++i) Widget(column.gameObject(), "row", {}, {50, 40 + 10.0f * static_cast<float>(i)});
  column.gameObject().GetChild(1)->SetActive(false);  // takes no place
  auto& grid = Widget(canvas.gameObject(), "grid", {0, -500}, {330, 10});
  auto& cells = grid.gameObject().AddComponent<LayoutGroup>(LayoutGroup::Kind::Grid);
  cells.SetCellSize({100, 50});
  cells.SetSpacing({10, 10});
  // The cells have no size of their own; the group's cell size of 100 x 50 decides it.
  for (int i = 0; i < 4; ++i) Widget(grid.gameObject(), "cell", {}, {});
  canvas.Layout();
  // Top padding, first row, one gap, third row and bottom padding make 145. The inactive second
  // row adds neither its 50 units nor a second gap.
  EXPECT_FLOAT_EQ(column.rect().height, 20 + 40 + 5 + 60 + 20);
  auto box = [](const GameObject& o) { return o.GetComponent<RectTransform>()->WorldRect(); };
  const Rect first = box(*column.gameObject().GetChild(0)), third = box(*column.gameObject().GetChild(2));
  EXPECT_FLOAT_EQ(first.width, 380);  // stretched across less the padding
  EXPECT_FLOAT_EQ(first.yMax(), column.WorldRect().yMax() - 20);
  EXPECT_FLOAT_EQ(third.yMax(), first.y - 5);
  // Three 100-wide cells fit 330 across; the fourth starts the second row.
  EXPECT_FLOAT_EQ(box(*grid.gameObject().GetChild(2)).x, box(*grid.gameObject().GetChild(0)).x + 220);
  EXPECT_FLOAT_EQ(box(*grid.gameObject().GetChild(3)).yMax(), box(*grid.gameObject().GetChild(0)).y - 10);
}

// Asking for one widget's place lays out the line of objects down to it, through a plain
// object and a group, as the whole pass would, and nothing beside it.
TEST_F(ToolkitTest, LayingOutTheLineToOneWidgetPlacesItAsTheWholePassDoes) {
  // This object has no RectTransform, so the column below it is placed as if it hung from the
  // canvas directly.
  GameObject& plain = canvas.gameObject().AddChild("plain");
  auto& column = Widget(plain, "column", {100, 200}, {400, 100});
  auto& group = column.gameObject().AddComponent<LayoutGroup>(LayoutGroup::Kind::Vertical);
  group.SetSpacing(5);
  for (int i = 0; i < 3; ++i) Widget(column.gameObject(), "row", {}, {50, 40});
  auto& target = Widget(*column.gameObject().GetChild(2), "icon", {10, 0}, {20, 20});
  auto& beside = Widget(canvas.gameObject(), "beside", {300, 0}, {30, 30});
  auto& hidden = Widget(canvas.gameObject(), "hidden", {}, {30, 30});
  auto& under = Widget(hidden.gameObject(), "under", {0, 0}, {30, 30});
  hidden.gameObject().SetActive(false);
  // The place before any layout, to compare with after the single line has been laid out.
  const Rect untouched = beside.rect();
  const Vec3 besideAt = beside.transform().localPosition();

  UILayout::Path(canvas, target.gameObject());
  const Rect alone = target.WorldRect();
  EXPECT_EQ(beside.rect(), untouched);
  EXPECT_EQ(beside.transform().localPosition(), besideAt);
  UILayout::Path(canvas, under.gameObject());  // under an inactive object: left as it is
  EXPECT_EQ(under.transform().localPosition(), Vec3{});

  // The full pass must leave the target where the single line put it. It also moves the widget
  // beside it, which shows that the equalities above held because that widget had been skipped,
  // not because it was in place already.
  canvas.Layout();
  EXPECT_EQ(target.WorldRect(), alone);
  EXPECT_FLOAT_EQ(alone.center().x, 100 - 200 + 25 + 10);  // the rows start at the column's left
  // The column's top is at 200 + 50 = 250. Two rows of 40 with their gaps and half of the third
  // row take 110, so the icon's centre lies at 140.
  EXPECT_FLOAT_EQ(alone.center().y, 200 + 50 - 40 - 5 - 40 - 5 - 20);
  EXPECT_NE(beside.transform().localPosition(), besideAt);
}

TEST_F(ToolkitTest, TextWrapsBetweenWordsAndBestFitShrinksItIntoItsBox) {
  auto& box = Widget(canvas.gameObject(), "box", {}, {240, 200});
  auto& text = box.gameObject().AddComponent<UIText>("one two three four five", 40);
  text.SetWrap(true);
  canvas.Layout();
  // text() gives the lines as laid out, with the breaks put in, while content() keeps the string
  // that was set. Wrapping therefore does not alter what a caller reads back.
  EXPECT_EQ(text.text(), "one two\nthree four\nfive");
  EXPECT_EQ(text.content(), "one two three four five");
  text.SetText("a very long sentence that will never fit at this size at all");
  // The argument is the smallest size the fit may choose; the 40 from the constructor stays the
  // largest.
  text.SetBestFit(10);
  canvas.Layout();
  EXPECT_LT(text.fontSize(), 40);
  EXPECT_GE(text.fontSize(), 10);
  // A break stands between two lines, so there is one line more than there are breaks.
  const int lines = static_cast<int>(std::count(text.text().begin(), text.text().end(), '\n')) + 1;
  EXPECT_LE(static_cast<float>(lines) * text.fontSize() * UIText::kLineSkip, 200.5f);
}

TEST_F(ToolkitTest, AThousandRowListMakesOnlyAScreenfulAndRebindsAsItScrolls) {
  auto& view = Widget(canvas.gameObject(), "view", {}, {600, 800});
  view.gameObject().AddComponent<UIImage>();
  view.gameObject().AddComponent<Mask>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.SetContent(&view.gameObject().AddChild("content").AddComponent<RectTransform>());
  auto& list = view.gameObject().AddComponent<RecyclingList>();
  std::vector<int> bound;
  // The first callback furnishes a row object when it is made, the second fills it for an index
  // and runs again when the object is reused for another row.
  list.Setup(
      scroll, 100, 0, [](GameObject& row) { row.AddComponent<UIImage>(); },
      [&](GameObject&, int index) { bound.push_back(index); });
  list.SetCount(1000);
  canvas.Layout();  // as the drawing does each frame
  loop.RunFrames(2);
  const int firstScreen = list.rowsMade();
  EXPECT_EQ(firstScreen, 9);  // eight in sight and one coming in
  for (int i = 0; i < 100; ++i) {
    // A step of 997 moves almost ten rows, more than the eight in sight, so the rows on show are
    // replaced each time. The content is 100000 units and the view 800, so the end is 99200; a
    // hundred steps would come to 99700 and must stop there.
    scroll.SetPosition(scroll.position() + 997);
    loop.RunFrames(1);
  }
  EXPECT_EQ(list.rowsMade(), firstScreen);
  EXPECT_FLOAT_EQ(scroll.position(), scroll.maxPosition());
  ASSERT_NE(list.RowAt(999), nullptr);
  EXPECT_EQ(bound.back(), 999);
  EXPECT_EQ(list.RowAt(0), nullptr);
}

TEST_F(ToolkitTest, TheKeyboardWalksARecycledListAndTheViewFollowsTheFocus) {
  auto& view = Widget(canvas.gameObject(), "view", {}, {600, 400});
  view.gameObject().AddComponent<Mask>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.SetContent(&view.gameObject().AddChild("content").AddComponent<RectTransform>());
  auto& list = view.gameObject().AddComponent<RecyclingList>();
  // Maps a row object to the index it was last filled with. Objects are reused, so a later binding
  // overwrites the earlier one.
  std::map<const GameObject*, int> shows;
  list.Setup(
      scroll, 100, 0,
      [](GameObject& row) {
        row.AddComponent<UIImage>();
        row.AddComponent<Button>();
      },
      [&](GameObject& row, int index) { shows[&row] = index; });
  list.SetCount(100);
  canvas.Layout();
  loop.RunFrames(1);
  FocusNavigator& focus = UIEventSystem::Of(world).focus();
  // The first press gives the focus to row 0 and the other nineteen move it down, ending on row
  // 19. The layout after each press puts the rows in place before the next one.
  for (int i = 0; i < 20; ++i) {
    Key(Key::Down);
    canvas.Layout();
  }
  ASSERT_NE(focus.focused(), nullptr);
  EXPECT_EQ(shows[&focus.focused()->gameObject()], 19);
  EXPECT_FLOAT_EQ(scroll.position(), 20 * 100 - 400);  // row 19 sits at the bottom of the view
  // Four rows are in sight at rest. Twenty presses with at most six objects show that rows were
  // reused instead of one being made for each row passed.
  EXPECT_LE(list.rowsMade(), 6);
}

TEST_F(ToolkitTest, AScrollViewGlidesAfterAFlickAndSpringsBackFromItsEdge) {
  auto& view = Widget(canvas.gameObject(), "view", {}, {600, 400});
  view.gameObject().AddComponent<UIImage>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  auto& content = view.gameObject().AddChild("content").AddComponent<RectTransform>();
  content.SetSizeDelta({0, 2000});
  scroll.SetContent(&content);
  // Moving the pointer up moves the list forward, so the position grows. At 50 units a frame the
  // release leaves enough speed to glide on.
  Drag({0, -100}, {0, 100}, 4);  // up by 200 units in four frames: a flick
  const float released = scroll.position();
  EXPECT_GE(released, 199);  // the whole path, and the glide of the release frame
  loop.RunFor(0.5);
  const float glided = scroll.position();
  EXPECT_GT(glided, released + 50);
  loop.RunFor(5);
  // If the list was let go at 200 and stood at 300 half a second later, it must come to rest below
  // 500.
  EXPECT_LT(scroll.position(), glided + (glided - released) * 2);  // it slowed down and stopped
  EXPECT_EQ(scroll.velocity(), 0);

  // Back at the top, a downward pull has nothing left to scroll and goes past the edge, which
  // shows as a negative position.
  scroll.SetPosition(0);
  Pointer(PointerEvent::Kind::Down, {0, 100});
  Pointer(PointerEvent::Kind::Move, {0, 0});
  Pointer(PointerEvent::Kind::Move, {0, -300});  // pulled 376 units past the top
  EXPECT_LT(scroll.position(), 0);
  EXPECT_GT(scroll.position(), -376);  // it gave way with resistance
  Pointer(PointerEvent::Kind::Up, {0, -300});
  loop.RunFor(1);
  EXPECT_FLOAT_EQ(scroll.position(), 0);
}

TEST_F(ToolkitTest, APageSnapperSettlesOnTheNearestPageOrTheNextAfterAFlick) {
  auto& view = Widget(canvas.gameObject(), "pages", {}, {500, 300});
  view.gameObject().AddComponent<UIImage>();
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.SetAxis(ScrollRect::Axis::Horizontal);
  auto& strip = view.gameObject().AddChild("strip").AddComponent<RectTransform>();
  strip.SetSizeDelta({1500, 0});
  scroll.SetContent(&strip);
  auto& snapper = view.gameObject().AddComponent<PageSnapper>();
  snapper.Setup(scroll);
  canvas.Layout();
  EXPECT_EQ(snapper.pageCount(), 3);
  std::vector<int> pages;
  auto changed = snapper.OnPageChanged().Subscribe([&](int p) { pages.push_back(p); });
  // Both drags cover 160 of a page's 500 units, less than half, so distance alone leads back to
  // the first page. Sixteen steps make 10 units a frame and two make 80, and this speed decides
  // the second case.
  Drag({100, 0}, {-60, 0}, 16);  // a slow drag of a third of a page: back to the first
  loop.RunFor(0.5);
  EXPECT_FLOAT_EQ(scroll.position(), 0);
  Drag({100, 0}, {-60, 0}, 2);  // the same distance, flicked: the next page
  loop.RunFor(0.5);
  EXPECT_EQ(snapper.page(), 1);
  EXPECT_FLOAT_EQ(scroll.position(), 500);
  // Falling back to the page it was already on announces nothing; the one entry comes from the
  // flick.
  EXPECT_EQ(pages, (std::vector<int>{1}));
}

TEST_F(ToolkitTest, ATextFieldEditsAtItsCaretWithinItsLimitsAndKeepsPasswordsIn) {
  auto& rect = Widget(canvas.gameObject(), "name", {}, {500, 100});
  rect.gameObject().AddComponent<UIImage>();
  auto& field = rect.gameObject().AddComponent<InputField>();
  // The limit counts characters, not bytes: "Chef B你好" is exactly eight characters, though it
  // takes twelve bytes in UTF-8.
  field.SetCharacterLimit(8);
  InputSystem& input = InputSystem::Of(world);
  Pointer(PointerEvent::Kind::Down, {0, 0});
  Pointer(PointerEvent::Kind::Up, {0, 0});
  ASSERT_TRUE(field.editing());
  EXPECT_TRUE(TextEntry::active());
  input.PushText("Chef");
  // Text still being composed is shown at the caret but is not yet part of the value, so the two
  // getters differ until it is committed.
  input.PushComposition("你", 1);
  loop.RunFrames(1);
  EXPECT_EQ(field.ShownText(), "Chef你");
  EXPECT_EQ(field.text(), "Chef");
  input.PushText("你好");
  loop.RunFrames(1);
  EXPECT_EQ(field.text(), "Chef你好");
  // Two steps left pass the two Chinese characters whole, so the backspace removes the "f" before
  // them.
  Key(Key::Left);
  Key(Key::Left);
  Key(Key::Backspace);
  EXPECT_EQ(field.text(), "Che你好");
  // The field holds five characters, so "f B" goes in at the caret and the rest is dropped with a
  // warning.
  input.PushText("f Bob!");  // only three more fit in eight
  loop.RunFrames(1);
  EXPECT_EQ(field.text(), "Chef B你好");
  EXPECT_NE(logged.back().find("at most 8"), std::string::npos);
  Key(Key::SelectAll);
  Key(Key::Cut);
  EXPECT_EQ(field.text(), "");
  EXPECT_EQ(TextEntry::ClipboardText(), "Chef B你好");
  Key(Key::Paste);
  EXPECT_EQ(field.text(), "Chef B你好");
  // Typing keeps what fits, but setting a text is all or nothing: one that is too long is refused
  // and the old value stays.
  EXPECT_FALSE(field.SetText("far too long a name"));
  EXPECT_EQ(field.text(), "Chef B你好");

  field.SetContentType(InputField::ContentType::Password);
  ASSERT_TRUE(field.SetText("s3cret"));
  EXPECT_EQ(field.textComponent()->content(), "******");
  // A known text on the clipboard makes it visible whether the copy below wrote anything.
  TextEntry::SetClipboardText("kept");
  Key(Key::SelectAll);
  Key(Key::Copy);
  EXPECT_EQ(TextEntry::ClipboardText(), "kept");  // a password never leaves its field

  field.SetContentType(InputField::ContentType::Standard);
  // The pattern is tested character by character. Typing "3x4" keeps the 3 and the 4, while
  // setting "12a" fails as a whole.
  field.SetContentPattern("[0-9]");
  EXPECT_FALSE(field.SetText("12a"));
  ASSERT_TRUE(field.SetText("12"));
  input.PushText("3x4");
  loop.RunFrames(1);
  EXPECT_EQ(field.text(), "1234");
  Pointer(PointerEvent::Kind::Down, {0, 600});  // a press elsewhere ends the editing
  Pointer(PointerEvent::Kind::Up, {0, 600});
  EXPECT_FALSE(field.editing());
  EXPECT_FALSE(TextEntry::active());
}

TEST_F(ToolkitTest, TogglesInAGroupTurnEachOtherOff) {
  auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    // The centres lie at -300, 0 and 300 and the boxes are 100 wide, so a press at 300 reaches the
    // third toggle and no other.
    auto& r = Widget(canvas.gameObject(), "toggle", {-300.0f + 300.0f * static_cast<float>(i), 0}, {100, 100});
    r.gameObject().AddComponent<UIImage>();
    toggles.push_back(&r.gameObject().AddComponent<Toggle>());
    toggles.back()->SetGroup(&group);
  }
  toggles[0]->SetIsOn(true);
  Pointer(PointerEvent::Kind::Down, {300, 0});
  Pointer(PointerEvent::Kind::Up, {300, 0});
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  // A second press would normally switch a toggle off; here the group refuses, as that would leave
  // none of its toggles on.
  Pointer(PointerEvent::Kind::Down, {300, 0});  // the last one on stays on
  Pointer(PointerEvent::Kind::Up, {300, 0});
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(group.ActiveToggle(), toggles[2]);
}

TEST_F(ToolkitTest, MasksAndFillsClipForTheEyeAndMasksForThePointer) {
  TextureAtlas atlas(64, 64);
  // White texels take on the tint, so a captured pixel can be compared with the colour set on its
  // image.
  atlas.Add("Shape/White", Image(4, 4, {255, 255, 255, 255}));
  auto& view = Widget(canvas.gameObject(), "view", {}, {400, 400});
  view.gameObject().AddComponent<Mask>();
  // It spans y from 100 to 500 and the mask ends at 200, so the strip from 100 to 200 is what can
  // be seen and pressed.
  auto& inner = Widget(view.gameObject(), "inner", {0, 300}, {200, 400});  // half of it sticks out at the top
  inner.gameObject().AddComponent<UIImage>().SetColor({1, 0, 0, 1});
  int clicks = 0;
  auto click = inner.gameObject().AddComponent<Button>().OnClick().Subscribe([&] { ++clicks; });
  auto& bar = Widget(canvas.gameObject(), "bar", {0, -600}, {400, 40});
  auto& fill = bar.gameObject().AddComponent<UIImage>();
  fill.SetColor({0, 0, 1, 1});
  fill.SetFilled(UIImage::FillMethod::Horizontal);
  fill.SetFillAmount(0.25f);
  const Image shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
  // Image rows count downwards, so canvas y of -600 is row 480 + 300 = 780. The bar starts at
  // pixel 170 and is 200 wide; its quarter ends at 220, between the two probes.
  EXPECT_EQ(shot.at(175, 780), (Rgba{0, 0, 255, 255}));  // the filled quarter, from the left
  EXPECT_NE(shot.at(230, 780), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(shot.at(270, 480 - 80), (Rgba{255, 0, 0, 255}));  // inside the mask
  EXPECT_NE(shot.at(270, 480 - 120), (Rgba{255, 0, 0, 255}));  // above its top edge
  // This is the middle of the button but above the mask's edge, so the press must miss. The later
  // one at 150 lies in the visible strip.
  Pointer(PointerEvent::Kind::Down, {0, 300});
  Pointer(PointerEvent::Kind::Up, {0, 300});
  EXPECT_EQ(clicks, 0);
  Pointer(PointerEvent::Kind::Down, {0, 150});
  Pointer(PointerEvent::Kind::Up, {0, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitTest, RadialFillsSweepTheirImageAndStayInsideAMask) {
  TextureAtlas atlas(64, 64);
  atlas.Add("Shape/White", Image(4, 4, {255, 255, 255, 255}));
  auto& view = Widget(canvas.gameObject(), "view", {0, 0}, {400, 400});
  view.gameObject().AddComponent<Mask>();
  auto& ring = Widget(view.gameObject(), "ring", {200, 0}, {400, 400});  // its right half is cut off
  auto& timer = ring.gameObject().AddComponent<UIImage>();
  timer.SetColor({0, 0, 1, 1});
  timer.SetFilled(UIImage::FillMethod::Radial360);
  timer.SetFillAmount(0.75f);  // all but the top-left quarter
  ASSERT_TRUE(timer.radialFill().has_value());
  const Rgba blue{0, 0, 255, 255};
  // The ring's centre is canvas (200, 0): screen pixel (370, 480).
  Image shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
  EXPECT_EQ(shot.at(330, 520), blue);  // bottom-left of the centre
  EXPECT_NE(shot.at(330, 440), blue);  // the top-left quarter is not swept yet
  // The sweep covers this bottom-right spot too, so the mask is what keeps it from being blue.
  EXPECT_NE(shot.at(400, 520), blue);  // right of the mask's edge (pixel 370)
  // The pixel that was bare at three quarters turns blue at the full amount, so it was the sweep
  // and not the mask that left it out.
  timer.SetFillAmount(1);
  shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
  EXPECT_EQ(shot.at(330, 440), blue);
  // Another kind of fill takes the sweep back.
  timer.SetFilled(UIImage::FillMethod::Horizontal);
  EXPECT_FALSE(timer.radialFill().has_value());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A remote's walk: reading order with wrapping and groups, a greyed button kept in reach, a
// vanished widget giving the focus to the one before it, a layer opened over it starting on
// its first control (not its close), and the layer beneath finding its place again.
TEST_F(ToolkitTest, TheRemoteWalksTheLayerInReadingOrderAndKeepsTheFocusShown) {
  // The return type is spelled out because a lambda without one would return the button by value
  // instead of the component itself.
  auto button = [&](GameObject& parent, const char* name, Vec2 at) -> Button& {
    auto& r = Widget(parent, name, at, {120, 80});
    r.gameObject().AddComponent<UIImage>();
    return r.gameObject().AddComponent<Button>();
  };
  Button& a = button(canvas.gameObject(), "a", {-200, 300});
  Button& b = button(canvas.gameObject(), "b", {200, 300});
  Button& c = button(canvas.gameObject(), "c", {0, 0});
  Button& d = button(canvas.gameObject(), "d", {0, -300});
  c.SetInteractable(false);
  FocusNavigator& focus = UIEventSystem::Of(world).focus();
  focus.SetDisabledFocusable(true);
  // Returning true takes the key away from the navigator, so the Up press below must leave the
  // focus where it is.
  focus.SetKeyFilter([](engine::Key key) { return key == engine::Key::Up; });
  canvas.Layout();
  // With nothing focused yet, Keep chooses the first widget in reading order: rows from the top,
  // and from left to right within a row.
  focus.Keep();
  EXPECT_EQ(focus.focused(), &a);
  ASSERT_NE(focus.highlight(), nullptr);
  EXPECT_TRUE(focus.highlight()->activeInHierarchy());
  std::vector<Selectable*> walked;
  for (int i = 0; i < 4; ++i) {
    focus.Step(1);
    walked.push_back(focus.focused());
  }
  EXPECT_EQ(walked, (std::vector<Selectable*>{&b, &c, &d, &a}));
  // The walk has wrapped round to the first button, so one step back wraps the other way, to the
  // last.
  focus.Step(-1);
  EXPECT_EQ(focus.focused(), &d);
  Key(engine::Key::Up);  // the filter takes it
  EXPECT_EQ(focus.focused(), &d);

  // Lower groups come first, so the order becomes d, a, b, c. Without the groups a step from d
  // would also reach a, but by wrapping.
  focus.SetStepGroups([&](const Selectable& s) { return &s == &d ? 0 : 1; });
  focus.Step(1);
  EXPECT_EQ(focus.focused(), &a) << "d leads its own group, a the next";
  focus.Step(1);
  b.gameObject().SetActive(false);
  focus.Keep();
  EXPECT_EQ(focus.focused(), &a) << "b went away: the one before it";
  b.gameObject().SetActive(true);

  GameObject& dialog = canvas.gameObject().AddChild("dialog");
  // The dialog is a canvas of its own with a higher order, which makes it the layer the navigator
  // walks while it is active.
  dialog.AddComponent<UICanvas>().SetSortingOrder(100);
  dialog.AddComponent<RectTransform>().SetStretch();
  Button& close = button(dialog, "close", {250, 400});
  Button& ok = button(dialog, "ok", {0, 0});
  // The close button stands higher and so comes first in reading order; the rule passes over it
  // when a starting place is chosen.
  focus.SetStartSkip([&](const Selectable& s) { return &s == &close; });
  canvas.Layout();
  focus.Keep();
  EXPECT_EQ(focus.focused(), &ok);
  dialog.SetActive(false);
  focus.Keep();
  EXPECT_EQ(focus.focused(), &a) << "back where it was beneath";
  // The rules for groups and starting places capture locals of this test by reference, so the
  // navigator gives them up before those go out of scope.
  focus.SetKeyFilter(nullptr);
  focus.SetStepGroups(nullptr);
  focus.SetStartSkip(nullptr);
  focus.SetDisabledFocusable(false);
}

// The highlight reads on any background: across its side, some pixel stands well apart
// from a backdrop (and a widget) in the bright line's own gold, in white and in black.
TEST_F(ToolkitTest, TheFocusFrameStandsOutOnLightAndDarkBackgrounds) {
  TextureAtlas atlas(64, 64);
  atlas.Add("Shape/White", Image(4, 4, {255, 255, 255, 255}));
  // A frame two pixels thick round a clear 8 x 8 middle, so the widget's own colour shows through
  // inside the highlight.
  Image ring(12, 12, {0, 0, 0, 0});
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x)
      if (x < 2 || y < 2 || x > 9 || y > 9) ring.at(x, y) = {255, 255, 255, 255};
  atlas.Add("UI/Frame", ring);
  auto& backdrop = Widget(canvas.gameObject(), "backdrop", {}, {1080, 1920}).gameObject().AddComponent<UIImage>();
  auto& widget = Widget(canvas.gameObject(), "button", {}, {300, 200});
  auto& face = widget.gameObject().AddComponent<UIImage>();
  Button& button = widget.gameObject().AddComponent<Button>();
  UIEventSystem::Of(world).focus().Focus(&button, true);
  for (const Color back : {Color{1.0f, 0.78f, 0.15f, 1}, Color::White(), Color{0, 0, 0, 1}}) {
    backdrop.SetColor(back);
    // The widget takes the backdrop's colour, so any contrast found along the row comes from the
    // highlight.
    face.SetColor(back);
    const Image shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960);
    const Rgba plain = Rgba::From(back);
    int contrast = 0;
    // The scan runs from 45 pixels outside the edge to 24 inside it, so it finds the frame on
    // either side of the border.
    for (int x = 150; x < 220; ++x) {  // the widget's left side lies at pixel 195
      const Rgba p = shot.at(x, 480);
      // Keeps the largest difference in a single channel over the whole scan; one pixel that
      // stands out is enough.
      contrast = std::max({contrast, std::abs(p.r - plain.r), std::abs(p.g - plain.g), std::abs(p.b - plain.b)});
    }
    EXPECT_GT(contrast, 150) << "on " << int(plain.r) << "," << int(plain.g) << "," << int(plain.b);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A buy button that goes (its dish at the maximum) hands the focus to the next row's button,
// though the dialog's close control lies nearer: the close control is the last resort.
TEST_F(ToolkitTest, AFocusedButtonThatGoesHandsTheFocusToTheNextRowNotToTheClose) {
  auto button = [&](const char* name, Vec2 at) -> Button& {
    auto& r = Widget(canvas.gameObject(), name, at, {120, 80});
    r.gameObject().AddComponent<UIImage>();
    return r.gameObject().AddComponent<Button>();
  };
  // Measured from the first button, this one is about 161 units away (80 across, 140 up) and the
  // second is 200, so choosing by distance alone would pick the close button.
  Button& close = button("close", {380, 740});
  Button& first = button("first", {300, 600});
  Button& second = button("second", {300, 400});
  FocusNavigator& focus = UIEventSystem::Of(world).focus();
  focus.SetStartSkip([&](const Selectable& s) { return &s == &close; });
  canvas.Layout();
  focus.Keep();
  ASSERT_EQ(focus.focused(), &first);
  // The close button is also the one before it in reading order, so the skip rule has to hold when
  // a lost focus is replaced, not just at the start.
  first.gameObject().SetActive(false);
  focus.Keep();
  EXPECT_EQ(focus.focused(), &second);
  // The skip rule is a preference and not a ban: when the skipped button is the last one left, it
  // still gets the focus.
  second.gameObject().SetActive(false);
  focus.Keep();
  EXPECT_EQ(focus.focused(), &close) << "nothing else is left";
  focus.SetStartSkip(nullptr);
}

}  // namespace
}  // namespace engine
