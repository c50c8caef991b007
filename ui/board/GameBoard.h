// The plate game: food hides under two of six covered plates; after a countdown every lid
// lifts in turn, the first five plates are shuffled, and the player opens two. The number
// of food plates found (0, 1 or 2) goes to the caller once. The very first game points a
// hint finger at a food plate ("is_first_game"). A line on the board says what to do, and
// the offers that would show beside or over the board hide while a game is on.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class UIText;
class WidgetGroup;
}  // namespace engine

namespace foundation {
class ESBool;
}

namespace ui {

class PlateItem;

class GameBoard : public engine::Component {
 public:
  static constexpr int kPlates = 6;
  static constexpr const char* kFirstGameKey = "is_first_game";

  static GameBoard* Ins() { return _ins; }
  GameBoard();
  ~GameBoard() override;

  std::vector<engine::Ref<PlateItem>> PlateItems;
  float Duration = 0.5f;  // one swap, and the pause after it
  engine::Ref<engine::UIText> CountDownText;
  engine::Ref<engine::GameObject> TimerBg;
  int Timer = 3;
  engine::Ref<engine::GameObject> finger;
  engine::Ref<engine::UIText> HintText;  // what to do ("game_hint")
  // Widgets hidden while the board is shown (the reward offers) and shown again after:
  // unseen, untouchable and out of the keys' reach, though they go on running.
  std::vector<engine::Ref<engine::WidgetGroup>> hideWhilePlaying;

  std::function<void(int)> onDone;
  bool isInvoking = false;
  int OpenCount = 0;
  int Reward = 0;

  // Stores action as the score's receiver and shows the board, which starts a game.
  void StartGame(std::function<void(int)> action);
  // Hides the board once two plates or more are open; before that it does nothing.
  void CloseGame();
  // The two food plates: a and (a + b) mod 6, never the same.
  std::pair<int, int> RandomList() const;

  bool isFirstGame() const;
  PlateItem* firstPlate() const { return _firstPlate.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Task CountDown();
  engine::Task Init();
  void Begin();
  void StopSequences();
  void HideOthers();
  void ShowOthers();

  static inline GameBoard* _ins = nullptr;
  engine::Ref<PlateItem> _firstPlate;
  std::unique_ptr<foundation::ESBool> _isFirstGame;
  engine::TaskHandle _countDown, _game;
  struct Hidden {
    engine::Ref<engine::WidgetGroup> group;
    float alpha;
    bool interactable, blocksRaycasts;
  };
  std::vector<Hidden> _hidden;  // those this game hid, as they were
};

}  // namespace ui
