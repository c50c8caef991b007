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
}

void MoneyLabel::Start() {
  if (!gameController) return;
  game::MoneyServices& money = gameController->MoneyServices();
  if (_label) _label->SetText(money.Format());
  _handler = game::MoneyServices::MoneyChange::MakeHandler([this](double, double) { _changed.Invoke(); });
  money.OnMoneyChange.Subscribe(_handler);
  _notices = engine::Streams::FromEvent(_changed).ThrottleFirst(kThrottleSeconds).Subscribe(*this, [this] { Refresh(); });
}

void MoneyLabel::Refresh() {
  if (!_label || !gameController) return;
  _label->SetText(gameController->MoneyServices().Format());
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
