/*
 * Covers the script language from its text to its effect on a running game. The first tests parse
 * text alone and compare the commands, their order and the exact error messages. The later ones
 * write a script to a scratch directory, play it in a headless session and look at the exit
 * status, the printed output and the world left behind. That world stays alive after the run, so
 * the tests can still question its controller and clock.
 */
#include "app/script/Script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "client/ads/AdPicture.h"
#include "engine/platform/DataDirectory.h"
#include "engine/render/Image.h"
#include "foundation/values/ESDouble.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/money/MoneyServices.h"
#include "support/ScopedLanguage.h"
#include "support/ScopedPreferenceStore.h"
#include "support/ScratchDirectory.h"

namespace app {
namespace {

// Binary mode keeps the PNG bytes as they are; a text read could alter line endings on some
// platforms and spoil the decoding.
std::string Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The text puts 2.0 before 0.5 on purpose, so the commands come out right only if they are sorted
// by time.
TEST(ScriptTest, ReadsEveryCommandInTimeOrder) {
  const Script script = Script::Parse(
      "# a comment\n"
      "at 2.0 tap 540 1500\n"
      "at 0.5 tap-on \"Main/SpeedList\"\n"
      "\n"
      "at 4 key Enter\n"
      "at 5 drag 540 1200 540 400 0.3\n"
      "at 5 wheel -2\n"
      "at 6 screenshot shot.png\n"
      "at 7 expect-text \"Main/Money\" \"10.2K \\\"x\\\"\"\n"
      "at 8 wait-for \"ModMenu/FoodPopup\" 2.5\n");
  ASSERT_TRUE(script.ok()) << script.error();
  const auto& c = script.commands();
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::TapOn);
  EXPECT_EQ(c[0].target, "Main/SpeedList");
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].from, (engine::Vec2{540, 1500}));
  EXPECT_EQ(c[2].key, engine::Key::Enter);
  // Drag and wheel are both at 5, so the sort has to be stable for the drag to stay at index 3.
  EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Drag) << "equal times keep their order";
  EXPECT_FLOAT_EQ(c[3].seconds, 0.3f);
  EXPECT_EQ(c[4].kind, ScriptCommand::Kind::Wheel);
  EXPECT_EQ(c[6].text, "10.2K \"x\"");
  EXPECT_EQ(c[7].kind, ScriptCommand::Kind::WaitFor);
  EXPECT_EQ(c[7].target, "ModMenu/FoodPopup");
  EXPECT_FLOAT_EQ(c[7].seconds, 2.5f);
  // The end is the start time of the last command; the 2.5 s its wait may take are not added, or
  // this would be 10.5.
  EXPECT_DOUBLE_EQ(script.endTime(), 8);
}

TEST(ScriptTest, ABadLineIsRefusedWithItsNumber) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"at 1 tap 1 2\nat 2 jump\n", "line 2: unknown command 'jump'"},
      {"tap 1 2\n", "line 1: a line reads 'at SECONDS COMMAND ...'"},
      {"at soon tap 1 2\n", "line 1: 'soon' is no time in seconds"},
      {"at -1 tap 1 2\n", "line 1: '-1' is no time in seconds"},
      {"at 1 tap 1\n", "line 1: 'tap' reads 'tap X Y'"},
      {"at 1 tap 1 x\n", "line 1: tap wants two numbers"},
      {"\n\nat 1 key Space\n", "line 3: no key 'Space' (Enter, Back, Up, Down, Left, Right, PageUp, PageDown)"},
      {"at 1 expect-text \"Main/Money\n", "line 1: a quoted text is not closed"},
      {"at 1 drag 1 2 3 4 -1\n", "line 1: drag wants five numbers, the last not negative"},
      {"at 1 wait-for \"Main\" soon\n", "line 1: wait-for wants a number of seconds, not negative"},
  };
  for (const auto& [text, error] : cases) {
    const Script script = Script::Parse(text);
    EXPECT_FALSE(script.ok()) << text;
    EXPECT_EQ(script.error(), error);
    EXPECT_TRUE(script.commands().empty());
  }
  EXPECT_EQ(Script::Load("/no/such/script").error(), "cannot read the script /no/such/script");
}

// Gives each test its own preferences and data directory. The session belongs to the test body,
// not to the fixture, so it is destroyed before TearDown puts the old directory back.
class ScriptRunTest : public testing::Test {
 protected:
  void SetUp() override {
    previousData = engine::DataDirectory::Path();
    engine::DataDirectory::Set(data.Path());
  }
  void TearDown() override { engine::DataDirectory::Set(previousData); }

  // Runs the script headless; returns the exit status, with what was printed in `printed`.
  int Run(const std::string& text, std::unique_ptr<GameSession>& session) {
    const std::string file = (data / "run.script").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // session opens the file.
    std::ofstream(file) << text;
    session.reset();  // one world at a time
    // The tutorial would hold every tap of these scripts under its overlay.
    session = std::make_unique<GameSession>(
        CommandLine::Parse({"--headless", "--quiet", "--skip-tutorial", "--script", file}));
    std::ostringstream out;
    const int status = session->Run(out);
    printed = out.str();
    return status;
  }

  test::ScopedLanguage language{foundation::LanguageEnum::en};
  test::ScopedPreferenceStore store;
  test::ScratchDirectory data;
  std::filesystem::path previousData;
  std::string printed;
};

TEST_F(ScriptRunTest, AScriptScrollsToTheSecondRestaurantAndBuysIt) {
  // Has to come before Run, whose session reads its balance from this store.
  foundation::ESDouble(game::MoneyServices::MoneyKey, 0, true).Value(1e6);  // a save that can afford it
  const std::string before = (data / "before.png").string(), after = (data / "after.png").string();
  std::unique_ptr<GameSession> session;
  // The drag moves 1920 units up in one second, from 1.5 to 2.5, which leaves half a second before
  // the name is read. The name check and the tap are both at 3 and keep their order, so the button
  // is pressed only once the second restaurant is the one shown.
  const int status = Run("at 1 expect-text \"Main/Money\" \"1.0M\"\n"
                         "at 1 screenshot " + before + "\n"
                         "at 1.5 drag 540 1740 540 -180 1.0\n"  // above the banner ad along the bottom
                         "at 3 expect-text \"Main/Top/Name\" \"Italian Trattoria\"\n"
                         "at 3 tap-on \"Restaurant italian/UnlockButton\"\n"
                         "at 4 screenshot " + after + "\n",
                         session);
  ASSERT_EQ(status, 0) << printed;
  game::GameController& controller = session->controller();
  EXPECT_FALSE(controller.restaurants[1]->IsLock()) << printed;
  // A price of 600K leaves about 400K of the million; the margin up to 500K absorbs what is earned
  // during the run.
  EXPECT_LT(controller.MoneyServices().Value(), 1e6 - 500e3);
  engine::Image first, second;
  std::string error;
  ASSERT_TRUE(GameClient::AdPicture::Decode(Bytes(before), first, error)) << error;
  ASSERT_TRUE(GameClient::AdPicture::Decode(Bytes(after), second, error)) << error;
  ASSERT_EQ(first.width(), second.width());
  long changed = 0;
  // Compares every eighth pixel in both directions. A 1080 by 1920 picture would give 135 * 240 =
  // 32400 samples, of which more than 16200 must differ, so a small change such as a new balance
  // is not enough.
  for (int y = 0; y < first.height(); y += 8)
    for (int x = 0; x < first.width(); x += 8) changed += first.at(x, y) == second.at(x, y) ? 0 : 1;
  EXPECT_GT(changed, first.width() / 8 * first.height() / 8 / 2) << "the other restaurant fills the screen";
}

TEST_F(ScriptRunTest, AMissingTargetAWrongTextOrAWaitInVainStopsTheRunWithItsLine) {
  std::unique_ptr<GameSession> session;
  EXPECT_EQ(Run("at 0.5 tap 540 960\nat 1 tap-on \"Main/Nothing\"\nat 30 tap 1 1\n", session), 1);
  EXPECT_NE(printed.find("run.script: line 2: no object \"Main/Nothing\""), std::string::npos) << printed;
  EXPECT_LT(session->world().time().time(), 2) << "the run stops there";
  EXPECT_EQ(Run("at 1 expect-text \"Main/Money\" \"9K\"\n", session), 1);
  EXPECT_NE(printed.find("line 1: \"Main/Money\" reads \"10.0K\", not \"9K\""), std::string::npos) << printed;
  // A wait holds what follows until its object shows, and fails when it does not in time:
  // its seconds of game time, and as many real ones for a headless run that races ahead.
  EXPECT_EQ(Run("at 1 wait-for \"Main/Nothing\" 0.5\nat 1 tap 1 1\n", session), 1);
  EXPECT_NE(printed.find("line 1: \"Main/Nothing\" was not shown within 0.5 s"), std::string::npos) << printed;
  // The wait begins at 1 and lasts 0.5 s of game time, so the clock cannot be earlier than 1.5
  // when it gives up.
  EXPECT_GE(session->world().time().time(), 1.5);
  // The wait that succeeds: the title is checked at the same time 1, but only after the popup has
  // shown, so the script needs no guess at how long opening takes.
  EXPECT_EQ(Run("at 0.5 tap-on \"Main/FoodsList\"\nat 1 tap-on \"Main/FoodsList/Open\"\n"
                "at 1 wait-for \"ModMenu/FoodPopup\" 3\nat 1 expect-text \"ModMenu/FoodPopup/Title\" \"Dishes\"\n",
                session),
            0)
      << printed;
  // A script that does not parse gives the same exit status 1 as one that fails while playing,
  // with the parser's message in the output.
  EXPECT_EQ(Run("at 1 fly away\n", session), 1);
  EXPECT_NE(printed.find("line 1: unknown command 'fly'"), std::string::npos) << printed;
}

}  // namespace
}  // namespace app
