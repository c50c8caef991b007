/*
 * Plays whole rounds of the plate game on a board built by hand. A round goes from the countdown
 * through the reveal and the swaps to two picks, and the score callback gets the number of food
 * plates among them. The tests move time forward past each stage and check which buttons, lids and
 * helper objects are active in it.
 */
#include "ui/board/GameBoard.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "foundation/prefs/PrefsAES.h"
#include "support/ScopedPreferenceStore.h"
#include "ui/board/PlateItem.h"

namespace ui {
namespace {

class GameBoardTest : public testing::Test {
 protected:
  // A board of six plates in a row, hidden, as a scene would hold it.
  GameBoard& Make() {
    engine::GameObject& root = world.CreateObject("Board");
    // Hidden before the components are added, so that every field and plate is filled in by the
    // time StartGame shows the board.
    root.SetActive(false);
    GameBoard& board = root.AddComponent<GameBoard>();
    board.CountDownText = &root.AddChild("Count").AddComponent<engine::UIText>("");
    board.TimerBg = &root.AddChild("TimerBg");
    board.finger = &root.AddChild("Finger");
    for (int i = 0; i < GameBoard::kPlates; ++i) {
      engine::GameObject& o = root.AddChild("Plate" + std::to_string(i));
      // Plates stand 200 apart, which puts the sixth at 5 * 200 = 1000.
      o.transform().SetLocalPosition({static_cast<float>(i) * 200, 0, 0});
      PlateItem& plate = o.AddComponent<PlateItem>();
      plate.Food = &o.AddChild("Food");
      plate.Lid = &o.AddChild("Lid");
      plate.Button = &o.AddComponent<engine::Button>();
      plate.board = &board;
      board.PlateItems.push_back(&plate);
    }
    return board;
  }
  // Sorts by where the food is now, so a test can pick right or wrong plates without knowing how
  // they were shuffled.
  static std::vector<PlateItem*> Plates(const GameBoard& board, bool food) {
    std::vector<PlateItem*> found;
    for (const auto& p : board.PlateItems)
      if (p->foodShown() == food) found.push_back(p.get());
    return found;
  }

  test::ScopedPreferenceStore store;
  engine::World world;
  engine::FixedStepDriver loop{world};
};

TEST_F(GameBoardTest, TheTwoFoodPlatesAreNeverTheSame) {
  GameBoard& board = Make();
  // The pair is drawn at random, so one draw would prove little; many make an equal pair or an
  // index out of range likely to show.
  for (int i = 0; i < 300; ++i) {
    const auto [a, b] = board.RandomList();
    EXPECT_NE(a, b);
    EXPECT_TRUE(a >= 0 && a < 6 && b >= 0 && b < 6);
  }
}

TEST_F(GameBoardTest, AGameCountsDownShufflesAndScoresTwoPicksOnce) {
  GameBoard& board = Make();
  std::vector<int> scores;
  board.StartGame([&](int score) { scores.push_back(score); });
  loop.RunFrames(1);
  EXPECT_EQ(board.CountDownText->content(), "3");
  EXPECT_TRUE(board.TimerBg->activeSelf());
  EXPECT_EQ(Plates(board, true).size(), 2u);
  board.CloseGame();
  EXPECT_TRUE(board.gameObject().activeSelf()) << "no closing before two picks";
  // Just past the three seconds of the countdown. The buttons stay disabled until the reveal and
  // the swaps are over.
  loop.RunFor(3.05);
  EXPECT_FALSE(board.TimerBg->activeSelf());
  EXPECT_FALSE(board.PlateItems[0]->Button->interactable());
  loop.RunFor(1.5);
  EXPECT_TRUE(board.PlateItems[0]->lidUp()) << "the reveal lifts the first lid";
  // That is 6 + 3.5 + 0.1 = 9.6 s, enough for the longest shuffle.
  loop.RunFor(6 + 7 * 0.5 + 0.1);  // the reveal and at most seven swaps
  ASSERT_TRUE(board.PlateItems[0]->Button->interactable());
  EXPECT_FALSE(board.PlateItems[5]->lidUp());
  EXPECT_FLOAT_EQ(board.PlateItems[5]->transform().localPosition().x, 1000) << "the sixth never moves";
  ASSERT_TRUE(board.finger->activeSelf()) << "the first game points at a food plate";
  EXPECT_EQ(board.finger->transform().position(), board.firstPlate()->transform().position());
  EXPECT_FALSE(board.isFirstGame());

  Plates(board, true)[0]->Button->Submit();
  loop.RunFrames(1);
  EXPECT_FALSE(board.finger->activeSelf()) << "hidden at the first pick";
  PlateItem* empty = Plates(board, false)[0];
  empty->Button->Submit();
  empty->Button->Submit();  // disabled after its pick: nothing
  loop.RunFrames(2);
  // One pick held food and one did not, so the score is 1. The single entry shows that the third
  // press neither counted nor called back again.
  EXPECT_EQ(scores, std::vector<int>{1});
  for (const auto& p : board.PlateItems) EXPECT_FALSE(p->Button->interactable());
  board.CloseGame();
  EXPECT_FALSE(board.gameObject().activeSelf());

  // The next game shows no finger.
  board.StartGame([&](int score) { scores.push_back(score); });
  // Longer than the whole way to the picks, which took 3.05 + 1.5 + 9.6 = 14.15 s in the first
  // game.
  loop.RunFor(20);
  EXPECT_FALSE(board.finger->activeSelf());
  // Calls the pick directly instead of through the button; with both food plates taken the score
  // is 2.
  for (PlateItem* p : Plates(board, true)) p->OnMoveClick();
  loop.RunFrames(1);
  EXPECT_EQ(scores, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace ui
