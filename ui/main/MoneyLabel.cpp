#include "ui/main/MoneyLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rx/Streams.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/data/money/MoneyServices.h"

namespace ui {

void MoneyLabel::Awake() {
  _label = gameObject().GetComponent<engine::UIText>();
  _restScale = transform().localScale();
  // The pulse's sizes are made with each new balance, not during the pulse.
  if (_label) _label->SetScaleRange(_restScale.y, _restScale.y * kPulseScale);
}

void MoneyLabel::Start() {
  if (!gameController) return;
  game::MoneyServices& money = gameController->MoneyServices();
  if (_label) _label->SetText(money.Format());
  _handler = game::MoneyServices::MoneyChange::MakeHandler([this](double, double) { _changed.Invoke(); });
  money.OnMoneyChange.Subscribe(_handler);
  const auto notices = engine::Streams::FromEvent(_changed);
  _notices = notices.ThrottleFirst(kThrottleSeconds).Subscribe(*this, [this] { Refresh(); });
  // A change dropped by the throttle would otherwise stay unshown until the next one, which
  // may never come (the last purchase before the player stops): it is shown at the end of
  // its window, without a second pulse.
  _catchUp = notices.Sample(kThrottleSeconds).Subscribe(*this, [this] { ShowBalance(); });
}

void MoneyLabel::ShowBalance() {
  if (_label && gameController) _label->SetText(gameController->MoneyServices().Format());
}

void MoneyLabel::Refresh() {
  if (!_label || !gameController) return;
  ShowBalance();
  // Out to 1.3 times and back, 0.3 s in all, from the scale the label rests at.
  transform().SetLocalScale(_restScale);
  engine::Tweens::ScaleTo(transform(), _restScale * kPulseScale, kPulseSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(2, engine::LoopType::Yoyo);
}

void MoneyLabel::OnDestroy() {
  if (_handler && gameController) gameController->MoneyServices().OnMoneyChange.Unsubscribe(_handler);
  _handler.reset();
}

}  // namespace ui
