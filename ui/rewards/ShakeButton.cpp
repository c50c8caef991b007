/*
 * Runs the offer's countdown in Update and pulses its scale between full size and 0.8, 0.2 seconds
 * each way.
 */
#include "ui/rewards/ShakeButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIImage.h"

namespace ui {

void ShakeButton::Awake() {
  engine::Tweens::ScaleTo(transform(), 0.8f, 0.2f).SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
}

void ShakeButton::Open() {
  gameObject().SetActive(true);
  _timer = kShowSeconds;
}

void ShakeButton::Close() {
  gameObject().SetActive(false);
  _timer = 0;
}

bool ShakeButton::IsOpen() const { return gameObject().activeSelf(); }

void ShakeButton::Update() {
  // Checked before the ring is drawn, so the fill never gets a negative share; 6 seconds left give
  // 6 / 15 = 0.4.
  if (_timer < 0) {
    Close();
    return;
  }
  if (progress) progress->SetFillAmount(_timer / kShowSeconds);
  _timer -= world().time().deltaTime();
}

}  // namespace ui
