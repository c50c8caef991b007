/*
 * Runs the offer clock and pays out what the offers promise. Update opens an offer when the clock
 * is full, a click starts a video, and the video's callback gives the reward. Both rewards stop
 * the clock through _isPause: the rocket's pause ends by a timer, the bag's when the money popup's
 * button is pressed, after the plate game has reported its score. The bag's money is added only at
 * that press.
 */
#include "ui/rewards/ShakeButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/rx/Streams.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIImage.h"
#include "game/GameController.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/money/CurrencyTool.h"
#include "ui/board/GameBoard.h"
#include "ui/controller/UIController.h"
#include "ui/rewards/GetMoneyPopup.h"
#include "ui/rewards/RewardRate.h"
#include "ui/rewards/ShakeButton.h"
#include "ui/widgets/TimerText.h"

namespace ui {

// A pause holds the clock where it is instead of clearing it: stopped at 8 seconds, it needs 52
// more after Resume. It restarts from 0 even when the drawn button is missing, so the next draw is
// a full period away.
void ShakeButtonController::Update() {
  if (!_isPause) _timer += world().time().deltaTime();
  if (_timer < kOfferSeconds) return;
  _timer = 0;
  ShakeButton* offer = engine::Random::Range(0, 2) == 0 ? rocket.get() : bag.get();
  if (offer) offer->Open();
}

void ShakeButtonController::OnRocketClick() {
  if (!video) return;
  // The video may end after this component is gone, so the callback checks the Ref before using
  // it.
  engine::Ref<ShakeButtonController> self = this;
  video->Play("加速", [self] {
    if (self) self->RocketReward();
  }, stats);
}

void ShakeButtonController::RocketReward() {
  if (gameController)
    for (const auto& restaurant : gameController->restaurants)
      if (restaurant) restaurant->StartSpeedUp();
  if (timerText) timerText->SetTimer(kSpeedUpSeconds);
  if (rocket) rocket->Close();
  _isPause = true;
  // Uses the same length as the countdown text, so the offers go on as the countdown runs out.
  _resume = engine::Streams::Timer(kSpeedUpSeconds).Subscribe(*this, [this](std::uint64_t) { Resume(); });
}

void ShakeButtonController::OnBagClick() {
  if (!video) return;
  engine::Ref<ShakeButtonController> self = this;
  video->Play("游戏", [self] {
    if (self) self->BagReward();
  }, stats);
}

void ShakeButtonController::BagReward() {
  _isPause = true;
  if (!embeddedGame) {
    engine::Log::Error("the bag's reward has no plate game; the offers go on");
    _isPause = false;
    return;
  }
  engine::Ref<ShakeButtonController> self = this;
  embeddedGame->StartGame([self](int score) {
    if (self) self->OnScore(score);
  });
}

// A score of 2 at 10 money per second pays (2 + 1) x 900 x 10 = 27000; a score of 0 still pays 900
// seconds. Without a controller the result is 0.
double ShakeButtonController::GameIncome(int score) const {
  const float seconds = static_cast<float>(score + 1) * 900.0f;
  return (gameController ? RewardRate::Of(*gameController) : 0) * static_cast<double>(seconds);
}

void ShakeButtonController::OnScore(int score) {
  // The effect is decoration: without its prefab the payout goes on unchanged. It grows and fades
  // together for 1.2 seconds, then destroys itself.
  if (embeddedGame && world().prefabs().Contains(kFxPath)) {
    engine::GameObject& board = embeddedGame->gameObject();
    engine::GameObject& fx = world().prefabs().Find(kFxPath).Instantiate(world(), &board);
    fx.transform().SetPosition(board.transform().position());
    engine::GameObject* self = &fx;
    engine::Sequence fade = engine::Tweens::NewSequence(fx).Append(engine::Tweens::ScaleTo(fx.transform(), 1.3f, 1.2f));
    if (auto* image = fx.GetComponentInChildren<engine::UIImage>()) fade.Join(engine::Tweens::FadeTo(*image, 0, 1.2f));
    fade.AppendCallback([self] { self->Destroy(); });
  }
  // Worked out once, before the delay, so the popup's label and the money added come from the same
  // figure even if the rate changes meanwhile.
  const double income = GameIncome(score);
  _popupLater = engine::Streams::Timer(kPopupDelay).Subscribe(*this, [this, income](std::uint64_t) {
    GetMoneyPopup* popup = GetMoneyPopup::Show(world());
    if (!popup) return;
    const std::string amount = game::CurrencyTool::CurrencyFormat(income, "F1", true);
    popup->SetLabel(amount);
    engine::Ref<GetMoneyPopup> ref = popup;
    engine::Ref<ShakeButtonController> self = this;
    popup->SetOnClick([self, ref, amount, income] {
      if (!self) return;
      if (self->uiController) {
        self->uiController->ShowMoney();
        self->uiController->ShowLabelUp(amount);
      }
      self->Resume();
      if (self->embeddedGame) self->embeddedGame->CloseGame();
      if (ref) ref->Close();
      if (self->gameController) self->gameController->MoneyServices().AddMoney(income);
    });
  });
}

}  // namespace ui
