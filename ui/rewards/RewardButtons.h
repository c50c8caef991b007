// The reward offers over the main screen, on a canvas of their own at its right edge: the
// gift, the place where the rocket or the bag pops up with the speed-up countdown under
// it, and the plate game the bag opens (hidden until then, over the screen and under the
// dialogs; the offers hide while it is on).
#pragma once

#include <memory>

namespace engine {
class World;
}

namespace game {
class GameController;
class RewardedVideo;
class StatReporter;
}  // namespace game

namespace ui {

class GiftButton;
class ShakeButtonController;
class UIController;

struct RewardButtons {
  static constexpr int kSortingOrder = 11;      // over the main screen
  static constexpr int kBoardSortingOrder = 90;  // under the dialogs

  GiftButton* gift = nullptr;
  ShakeButtonController* shakes = nullptr;

  static RewardButtons Build(engine::World& world, game::GameController& controller, UIController& ui,
                             std::shared_ptr<game::RewardedVideo> video, std::shared_ptr<game::StatReporter> stats);
};

}  // namespace ui
