// The double-income button: a rewarded video doubles every meal's income for three
// minutes, while the label counts down "mm:ss"; otherwise the label offers the bonus.
// The bonus is not stored: a restart ends it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class UIText;
}

namespace game {
class GameController;
class RewardedVideo;
class StatReporter;
}  // namespace game

namespace ui {

class DoubleIncome : public engine::Component {
 public:
  static constexpr float kBonusSeconds = 180;

  engine::Ref<engine::UIText> label;
  engine::Ref<game::GameController> gameController;
  // The rewarded-video contract (the ads module in the game) and where its statistics go.
  std::shared_ptr<game::RewardedVideo> video;
  std::shared_ptr<game::StatReporter> stats;

  // The button's click.
  void BeginDoubleIncome();
  // Seconds of bonus left; negative when none runs.
  float timer() const { return _timer; }
  bool running() const { return _timer >= 0; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowLabel();

  float _timer = 0;
  int _shownSeconds = -2;  // what the label shows: whole seconds left, -1 the offer
  engine::Subscription _click;
};

}  // namespace ui
