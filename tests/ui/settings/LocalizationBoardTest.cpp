/*
 * Exercises the language board through the real settings menu: the panel is shown, its Language
 * button is submitted, and the board that comes up on top is driven by its own buttons. The
 * covered panel stays reachable by pointer, so its labels can be read while it is inactive.
 * Language, loaded texts and the choice file are shared state that the fixture sets up before each
 * test and, apart from the file in its scratch directory, resets afterwards. The last test needs
 * no board and feeds the choice file directly.
 */
#include "ui/settings/LocalizationBoard.h"

#include <fstream>
#include <set>

#include "engine/ui/Button.h"
#include "foundation/localization/Localization.h"
#include "support/TempAssets.h"
#include "ui/settings/SettingPopup.h"
#include "ui/settings/SettingsFixture.h"

namespace ui {
namespace {

using foundation::LanguageEnum;
using foundation::Localization;

class LocalizationBoardTest : public SettingsFixture {
 protected:
  // Stores the panel before pressing Language, because from the next frame Menu().Top() is the
  // board and no longer the panel.
  LocalizationBoard& OpenBoard() {
    MakeAudio();
    SettingPopup::Show(world);
    Frames(1);
    panel = Menu().Top();
    Child(*panel, "Language").GetComponent<engine::Button>()->Submit();
    Frames(1);
    LocalizationBoard* board = Menu().Top()->GetComponent<LocalizationBoard>();
    EXPECT_NE(board, nullptr);
    return *board;
  }
  static engine::GameObject& Child(engine::GameObject& dialog, const char* name) {
    return *dialog.Find(std::string("Panel/") + name);
  }
  std::string Title() const { return TextAt(*panel, "Panel/Title/Label"); }
  std::string Feedback() const { return TextAt(*panel, "Panel/Feedback/Label"); }

  // Not owned, and null until OpenBoard() has run; Title() and Feedback() dereference it.
  engine::GameObject* panel = nullptr;
};

TEST_F(LocalizationBoardTest, ChoosingALanguageRelabelsTheOpenPanelAtOnceAndKeepsTheChoice) {
  LocalizationBoard& board = OpenBoard();
  EXPECT_FALSE(panel->activeSelf()) << "the board covers the panel";
  EXPECT_EQ(Title(), "Settings");
  EXPECT_EQ(Feedback(), "💬  Feedback");

  // No frame runs between this and the checks below, so the relabelling and the saving must both
  // happen inside the press.
  board.ButtonOf(LanguageEnum::zh)->Submit();
  EXPECT_EQ(Localization::Language(), LanguageEnum::zh);
  EXPECT_EQ(Title(), "设置");
  EXPECT_EQ(Feedback(), "💬  意见反馈");
  EXPECT_EQ(TextAt(*panel, "Panel/Language/Label"), "🌐  简体中文");
  EXPECT_TRUE(board.gameObject().Find("Panel/Language zh/Chosen")->activeSelf());
  EXPECT_FALSE(board.gameObject().Find("Panel/Language en/Chosen")->activeSelf());
  // The whole file is compared, so it must hold the bare name "zh" with no line break after it.
  std::ifstream kept(LanguageSwitch::ChoicePath());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "zh");
  EXPECT_EQ(LanguageSwitch::ReadChoice(), LanguageEnum::zh);

  // The board's back control destroys it; the panel below comes back in the new language.
  Child(board.gameObject(), "Close").GetComponent<engine::Button>()->Submit();
  Frames(1);
  EXPECT_EQ(Menu().Top(), panel);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Menu().Find(LocalizationBoard::kPath), nullptr);
  EXPECT_EQ(Title(), "设置");
}

TEST_F(LocalizationBoardTest, FourteenLanguagesAreOfferedByTheirOwnNamesAndThoseWithoutTablesFallBack) {
  LocalizationBoard& board = OpenBoard();
  // A set drops repeats: if two languages carried the same label, the size below would be 13
  // instead of 14.
  std::set<std::string> names;
  for (const LanguageEnum language : LocalizationBoard::Languages()) {
    engine::Button* button = board.ButtonOf(language);
    ASSERT_NE(button, nullptr) << foundation::ToString(language);
    names.insert(TextAt(button->gameObject(), "Label"));
    button->Submit();
    EXPECT_EQ(Localization::Language(), language);
  }
  EXPECT_EQ(names.size(), 14u);
  EXPECT_TRUE(names.contains("Deutsch") && names.contains("日本語") && names.contains("ไทย") && names.contains("Tiếng Việt"));
  // A language whose tables do not ship shows the English texts, with its own number format.
  testsupport::TempAssets assets;
  // Only the English tables exist here, with just the two keys the checks read. The speech-bubble
  // prefix is not in the table, so the panel adds it itself.
  assets.Write("en/ScriptText.json", R"({"setting": "Settings"})");
  assets.Write("en/OrvoText.json", R"({"OVPass_About_FeedBackButton_Text": "Feedback"})");
  board.ButtonOf(LanguageEnum::fr)->Submit();
  EXPECT_EQ(Title(), "Settings");
  EXPECT_EQ(Feedback(), "💬  Feedback");
  // The decimal comma is French although the texts are English: the culture follows the chosen
  // language, not the fallback.
  EXPECT_EQ(Localization::Culture().DecimalMark(), ',');
  EXPECT_EQ(TextAt(*panel, "Panel/Language/Label"), "🌐  Français");
}

TEST_F(LocalizationBoardTest, AChoiceFileNamingNoLanguageIsIgnoredWithALogLine) {
  // A number is accepted as well as a name, "7000" reading as the same language as "de", but "0"
  // is refused and so is "DE", since case matters.
  const struct {
    const char* text;
    std::optional<LanguageEnum> read;
  } cases[] = {{"de", LanguageEnum::de}, {"7000", LanguageEnum::de}, {"klingon", std::nullopt},
               {"", std::nullopt},      {"0", std::nullopt},        {"DE", std::nullopt}};
  for (const auto& c : cases) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // ReadChoice() opens the file.
    std::ofstream(LanguageSwitch::ChoicePath(), std::ios::trunc) << c.text;
    // Without this, a line logged for an earlier case could satisfy the check for the next.
    log.Clear();
    EXPECT_EQ(LanguageSwitch::ReadChoice(), c.read) << c.text;
    EXPECT_EQ(log.Contains("names no language"), !c.read.has_value()) << c.text;
  }
  // A missing file gives no choice either, the same result as an unreadable one.
  std::filesystem::remove(LanguageSwitch::ChoicePath());
  EXPECT_EQ(LanguageSwitch::ReadChoice(), std::nullopt);
}

}  // namespace
}  // namespace ui
