/*
 * Checks that a label takes its localized text when the helper component is added beside it, and
 * that two authoring calls empty and restore it. The fixture writes a one-entry Chinese table,
 * selects the language and then loads the table, so a key is looked up in that table alone. Each
 * test puts the label on the object before the helper, because the helper fills a label it finds
 * there.
 */
#include "foundation/localization/TextHelper.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "support/TempAssets.h"

namespace foundation {
namespace {

// The least a label is: a component holding a text.
class FakeLabel : public engine::Component, public TextHelper::Label {
 public:
  explicit FakeLabel(std::string authored) : text(std::move(authored)) {}
  std::string GetText() const override { return text; }
  void SetText(std::string value) override { text = std::move(value); }
  std::string text;
};

class TextHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.Write("zh/ScriptText.json", R"({"ok":"确定"})");
    Localization::SetLanguage(LanguageEnum::zh);
    LocalizedDict::Ins().Load("ScriptText");
  }
  void TearDown() override {
    // The dictionary and the language are shared by the whole process, so both are put back for
    // the tests that run next.
    LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::unkonwn);
  }
  testsupport::TempAssets assets;
  engine::World world;
};

TEST_F(TextHelperTest, FillsTheLabelFromItsKeyWhenCreated) {
  engine::GameObject& button = world.CreateObject("button");
  FakeLabel& label = button.AddComponent<FakeLabel>("OK");
  button.AddComponent<TextHelper>("ok", "OK");
  EXPECT_EQ(label.text, "确定");

  engine::GameObject& plain = world.CreateObject("plain");
  FakeLabel& untouched = plain.AddComponent<FakeLabel>("as authored");
  // An empty key means there is nothing to look up, and the authored text has to survive.
  plain.AddComponent<TextHelper>("");
  EXPECT_EQ(untouched.text, "as authored");

  // A helper on an object without any label must be harmless.
  EXPECT_NO_THROW(world.CreateObject("no label").AddComponent<TextHelper>("ok"));
}

TEST_F(TextHelperTest, AuthoringToolsEmptyAndRestoreTheLabel) {
  engine::GameObject& button = world.CreateObject("button");
  FakeLabel& label = button.AddComponent<FakeLabel>("OK");
  TextHelper& helper = button.AddComponent<TextHelper>("", "OK");
  helper.DebugClean();
  EXPECT_EQ(label.text, "");
  helper.DebugRecover();
  EXPECT_EQ(label.text, "OK");
  label.text = "changed";
  helper.DebugRecover();  // only an empty label is restored
  EXPECT_EQ(label.text, "changed");
}

}  // namespace
}  // namespace foundation
