// The shake offers: every sixty seconds of play one of two shaking buttons pops up for
// fifteen seconds, drawn at random. The rocket, for a rewarded video, speeds up every
// restaurant for two minutes (the offers wait meanwhile); the bag, for a video, opens the
// plate game, whose score (0, 1 or 2 food plates found) pays (score + 1) x 900 seconds of
// the open restaurants' income once the money popup's button is pressed.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace game {
class GameController;
class RewardedVideo;
class StatReporter;
}  // namespace game

namespace ui {

class GameBoard;
class ShakeButton;
class TimerText;
class UIController;

class ShakeButtonController : public engine::Component {
 public:
  static constexpr float kOfferSeconds = 60;
  static constexpr float kSpeedUpSeconds = 120;
  static constexpr double kPopupDelay = 2;  // after the plate game's score
  static constexpr const char* kFxPath = "Prefabs/BoardFx";

  engine::Ref<game::GameController> gameController;
  engine::Ref<UIController> uiController;
  engine::Ref<ShakeButton> rocket, bag;
  engine::Ref<GameBoard> embeddedGame;
  engine::Ref<TimerText> timerText;
  std::shared_ptr<game::RewardedVideo> video;
  std::shared_ptr<game::StatReporter> stats;

  void OnRocketClick();
  void OnBagClick();
  // The rewards of watched videos.
  void RocketReward();
  void BagReward();
  // What the plate game's score pays at the current rate.
  double GameIncome(int score) const;

  bool paused() const { return _isPause; }
  float offerClock() const { return _timer; }

 protected:
  void Update() override;

 private:
  void OnScore(int score);
  void Resume() { _isPause = false; }

  bool _isPause = false;
  float _timer = 0;
  engine::Subscription _resume, _popupLater;
};

}  // namespace ui
