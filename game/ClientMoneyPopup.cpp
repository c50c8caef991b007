#include "game/ClientMoneyPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

void ClientMoneyPopup::SetValue(const std::string& value) {
  if (text) text->SetText(value);
}

// One sequence on the game clock: rise, hold, fade; the label is gone at its end.
void ClientMoneyPopup::Start() {
  engine::Tweens::NewSequence(*this)
      .Append(engine::Tweens::MoveBy(transform(), {0, kRise, 0}, kRiseSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(engine::Tweens::Value(*this, 1.0f, 0.0f, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); }))
      .OnComplete([this] { gameObject().Destroy(); });
}

void ClientMoneyPopup::SetAlpha(float alpha) {
  if (icon) icon->SetColor(icon->color().WithAlpha(alpha));
  if (text) text->SetColor(text->color().WithAlpha(alpha));
}

}  // namespace game
