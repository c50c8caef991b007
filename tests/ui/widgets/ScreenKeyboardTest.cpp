#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Utf8.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIText.h"
#include "ui/ModMenu.h"
#include "ui/widgets/NameCharacters.h"
#include "ui/widgets/ScreenKeyboard.h"

namespace ui {
namespace {

using engine::GameObject;
using engine::InputField;
using engine::Key;

class ScreenKeyboardTest : public ::testing::Test {
 protected:
  ScreenKeyboardTest() { world.CreateObject("Canvas").AddComponent<engine::UICanvas>(); }

  InputField& Field(const char* name, int limit, InputField::ContentType type) {
    GameObject& o = world.CreateObject(name, world.Find("Canvas"));
    o.AddComponent<engine::RectTransform>().SetPlaced({0.5f, 0.5f}, {0, 600}, {700, 100});
    auto& field = o.AddComponent<InputField>(40.0f);
    field.SetCharacterLimit(limit);
    field.SetContentType(type);
    field.SetPlaceholder("Your name");
    return field;
  }
  ScreenKeyboard* Keyboard() { return ScreenKeyboard::Of(world); }
  void Press(Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
      engine::InputSystem::Of(world).PushKey(key);
      loop.RunFrames(1);
    }
  }
  // A finger on the key named name.
  void Tap(const std::string& name) {
    GameObject* key = Keyboard() ? Keyboard()->gameObject().Find("Panel/" + name) : nullptr;
    ASSERT_NE(key, nullptr) << name;
    engine::UICanvas* canvas = engine::UICanvas::Of(*key);
    canvas->Layout();
    engine::InputSystem::Of(world).InjectTapAtScreen(
        canvas->CanvasToScreen(key->GetComponent<engine::RectTransform>()->WorldCenter()));
    loop.RunFrames(2);
  }
  std::string Preview() { return Keyboard()->gameObject().Find("Panel/Preview/Text")->GetComponent<engine::UIText>()->content(); }
  std::string Focused() {
    const engine::Selectable* s = engine::UIEventSystem::Of(world).focus().focused();
    return s ? s->gameObject().name() : "";
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
};

// By remote (arrows and Enter) and by finger alike; the field's limit holds; Done leaves the text.
TEST_F(ScreenKeyboardTest, KeysTypeIntoTheFieldWithinItsLimitAndDoneLeavesTheText) {
  InputField& name = Field("Name", 6, InputField::ContentType::Standard);
  ScreenKeyboard::Open(world, name);
  loop.RunFrames(2);
  ASSERT_NE(Keyboard(), nullptr);
  EXPECT_EQ(Preview(), "Your name") << "the placeholder as the hint while empty";
  Press(Key::Down);  // the first arrow shows the focus on the first key
  EXPECT_EQ(Focused(), "1");
  Press(Key::Enter);
  Press(Key::Down);
  EXPECT_EQ(Focused(), "q");
  Press(Key::Enter);
  Press(Key::Right);
  Press(Key::Enter);
  EXPECT_EQ(name.text(), "1qw");
  for (int i = 0; i < 3; ++i) Press(Key::Down);
  std::vector<std::string> lastRow{Focused()};
  for (int i = 0; i < 3; ++i) {
    Press(Key::Right);
    lastRow.push_back(Focused());
  }
  EXPECT_EQ(lastRow, (std::vector<std::string>{"Shift", "Space", "Backspace", "Done"})) << "the arrows walk the last row";
  struct Step {
    const char* key;
    const char* text;
  };
  const Step steps[] = {{"Shift", "1qw"}, {"e", "1qwE"},        {"Shift", "1qwE"}, {"r", "1qwEr"},  {"Backspace", "1qwE"},
                        {"Space", "1qwE "}, {"t", "1qwE t"}, {"y", "1qwE t"} /* the seventh: refused */};
  for (const Step& step : steps) {
    Tap(step.key);
    EXPECT_EQ(name.text(), step.text) << "after " << step.key;
  }
  EXPECT_EQ(Preview(), "1qwE t|");
  Tap("Done");
  loop.RunFrames(2);
  EXPECT_EQ(Keyboard(), nullptr);
  EXPECT_EQ(name.text(), "1qwE t");
}

// A field that takes digits only refuses the letters; a password shows as its mask; Back closes.
TEST_F(ScreenKeyboardTest, TheFieldsOwnChecksApplyAPasswordStaysMaskedAndBackCloses) {
  InputField& pin = Field("Pin", 4, InputField::ContentType::Pin);
  ScreenKeyboard::Open(world, pin);
  loop.RunFrames(2);
  for (const char* key : {"a", "7", "_", "3"}) Tap(key);
  EXPECT_EQ(pin.text(), "73");
  EXPECT_EQ(Preview(), "**|");
  Press(Key::Back);
  loop.RunFrames(2);
  EXPECT_EQ(Keyboard(), nullptr);
  EXPECT_EQ(pin.text(), "73");
}

// The characters key turns to the Chinese pages: the arrows walk their grid, the page keys
// turn them round, the field's limit holds, and the letters key turns back, the remote's
// focus staying on the switch between the two.
TEST_F(ScreenKeyboardTest, TheChinesePagesTypeANameByRemoteWithinTheFieldsLimit) {
  InputField& name = Field("Name", 3, InputField::ContentType::Standard);
  ScreenKeyboard::Open(world, name);
  loop.RunFrames(2);
  Press(Key::Down);
  Press(Key::Right, 9);
  Press(Key::Down, 4);
  ASSERT_EQ(Focused(), "Characters");
  Press(Key::Enter);
  ASSERT_TRUE(Keyboard()->showingCharacters());
  EXPECT_EQ(Focused(), "Letters");
  EXPECT_EQ(Keyboard()->gameObject().Find("Panel/q")->activeInHierarchy(), false) << "the letters give way";
  Press(Key::Up, 4);
  Press(Key::Left, 9);
  EXPECT_EQ(Focused(), "0");
  Press(Key::Enter);  // the first surname of the first page
  Press(Key::Down, 4);
  EXPECT_EQ(Focused(), "PreviousPage");
  Press(Key::Enter);
  EXPECT_EQ(Keyboard()->page(), ScreenKeyboard::PageCount() - 1) << "round from the first page to the last";
  Press(Key::Right);
  EXPECT_EQ(Focused(), "NextPage");
  Press(Key::Enter, 6);  // the last page, then on to the sixth
  Press(Key::Up);
  Press(Key::Left);
  EXPECT_EQ(Focused(), "32");
  Press(Key::Enter);
  Press(Key::Right);
  Press(Key::Enter);
  EXPECT_EQ(name.text(), "王子轩");
  Press(Key::Enter);
  EXPECT_EQ(name.text(), "王子轩") << "a fourth character is over the limit";
  EXPECT_EQ(Preview(), "王子轩|");
  EXPECT_EQ(Keyboard()->gameObject().Find("Panel/Preview/Page")->GetComponent<engine::UIText>()->content(),
            "6/" + std::to_string(ScreenKeyboard::PageCount()));
  Tap("Hanzi/Letters");
  EXPECT_FALSE(Keyboard()->showingCharacters());
  Tap("Backspace");
  Tap("x");
  EXPECT_EQ(name.text(), "王子x");

  // The whole keyboard stands clear of a banner along the bottom 150 units of the canvas.
  engine::UICanvas* canvas = engine::UICanvas::Of(Keyboard()->gameObject());
  canvas->Layout();
  const auto* panel = Keyboard()->gameObject().Find("Panel")->GetComponent<engine::RectTransform>();
  EXPECT_GE(panel->WorldRect().y - canvas->rect().y, 150.0f);
}

// Every character of the pages is one a Chinese name may have, once, and the fonts draw it.
TEST(NameCharactersTest, EachIsAnIdeographOnceAndTheFontsDrawIt) {
  EXPECT_GE(kNameCharacters.size(), 300u);
  std::u32string seen;
  for (char32_t c : kNameCharacters) {
    EXPECT_TRUE(c >= 0x4E00 && c <= 0x9FA5) << static_cast<unsigned>(c);
    EXPECT_EQ(seen.find(c), std::u32string::npos) << "twice: U+" << std::hex << static_cast<unsigned>(c);
    seen += c;
  }
  engine::GlyphCache cache;
  if (!cache.ready()) GTEST_SKIP() << "no fonts installed";
  std::vector<engine::PlacedGlyph> glyphs;
  cache.Layout(engine::Utf8::Encode(kNameCharacters), 24, false, engine::TextAlignment::Left, glyphs);
  EXPECT_EQ(cache.missingCharacters(), U"");
  EXPECT_EQ(glyphs.size(), kNameCharacters.size());
}

}  // namespace
}  // namespace ui
