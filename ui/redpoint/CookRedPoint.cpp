/*
 * Collects an object's sprites and starts an endless fade on those still alive when Start runs.
 */
#include "ui/redpoint/CookRedPoint.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace ui {

CookRedPoint& CookRedPoint::Attach(engine::GameObject& object) {
  auto& blink = object.AddComponent<CookRedPoint>();
  // The list must be filled before Start runs: Start is what reads it, and a sprite added later
  // would not blink.
  for (engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>(true))
    blink.blinkSprites.emplace_back(sprite);
  return blink;
}

// The tweens belong to the sprites, so they end with them.
void CookRedPoint::Start() {
  for (const auto& sprite : blinkSprites) {
    if (!sprite) continue;
    engine::Tweens::FadeTo(*sprite, 0, kHalfPeriod)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kDelay)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
}

}  // namespace ui
