#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIText.h"
#include "ui/ModMenu.h"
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
  void Press(Key key) {
    engine::InputSystem::Of(world).PushKey(key);
    loop.RunFrames(1);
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

}  // namespace
}  // namespace ui
