#include "game/ClientMoneyPopup.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/ClientMoneyPopupPool.h"

namespace game {

void ClientMoneyPopup::SetValue(const std::string& value) {
  if (text) text->SetText(value);
}

void ClientMoneyPopup::KeepIn(const std::shared_ptr<ClientMoneyPopupPool>& pool) {
  _pool = pool;
  _firstLook = Look{icon ? icon->color() : engine::Color{}, text ? text->color() : engine::Color{},
                    text ? text->text() : std::string()};
}

// Posted callbacks run after Start's turn in the next frame and before its tweens step,
// so the sequence takes the same first step as one begun by Start.
void ClientMoneyPopup::PlayAgain(engine::Vec3 position) {
  gameObject().SetActive(true);
  gameObject().SetSiblingIndex(std::numeric_limits<int>::max());
  transform().SetPosition(position);
  transform().SetRotation(0);
  if (_firstLook) {
    if (icon) icon->SetColor(_firstLook->icon);
    if (text) {
      text->SetColor(_firstLook->text);
      text->SetText(_firstLook->value);
    }
  }
  world().Post([label = engine::Ref<ClientMoneyPopup>(this)] {
    if (label) label->Play();
  });
}

// One sequence on the game clock: rise, hold, fade; the label is gone at its end.
void ClientMoneyPopup::Play() {
  engine::Tweens::NewSequence(*this)
      .Append(engine::Tweens::MoveBy(transform(), {0, kRise, 0}, kRiseSeconds))
      .AppendInterval(kHoldSeconds)
      .Append(engine::Tweens::Value(*this, 1.0f, 0.0f, kFadeSeconds, [this](float alpha) { SetAlpha(alpha); }))
      .OnComplete([this] { PlayedOut(); });
}

void ClientMoneyPopup::PlayedOut() {
  if (const std::shared_ptr<ClientMoneyPopupPool> pool = _pool.lock()) {
    pool->Keep(*this);
  } else {
    gameObject().Destroy();
  }
}

void ClientMoneyPopup::SetAlpha(float alpha) {
  if (icon) icon->SetColor(icon->color().WithAlpha(alpha));
  if (text) text->SetColor(text->color().WithAlpha(alpha));
}

}  // namespace game
