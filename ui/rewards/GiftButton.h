// The gift: a rewarded video pays thirty minutes of the open restaurants' income at once
// (shown in the money popup, whose button plays the coin shower), then the gift hides for
// two minutes. The hiding is not stored: a restart shows it again.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
}

namespace game {
class GameController;
class RewardedVideo;
class StatReporter;
}  // namespace game

namespace ui {

class UIController;

class GiftButton : public engine::Component {
 public:
  static constexpr double kIncomeSeconds = 1800;
  static constexpr double kHideSeconds = 120;

  engine::Ref<game::GameController> gameController;
  engine::Ref<UIController> uiController;
  engine::Ref<engine::GameObject> button;  // the button that hides (a child of this object)
  std::shared_ptr<game::RewardedVideo> video;
  std::shared_ptr<game::StatReporter> stats;

  void OnClick();
  // The reward of a watched video.
  void Reward();

 protected:
  void Start() override;

 private:
  engine::Subscription _click, _showAgain;
};

}  // namespace ui
