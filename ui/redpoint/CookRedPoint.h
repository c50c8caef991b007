// Makes the world red points blink: each of its sprites fades out and back in, 0.5 s each
// way after a 0.5 s start, for as long as the object lives.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace ui {

class CookRedPoint : public engine::Component {
 public:
  static constexpr float kDelay = 0.5f;
  static constexpr float kHalfPeriod = 0.5f;

  // Blinks every sprite of the object and its children.
  static CookRedPoint& Attach(engine::GameObject& object);

  std::vector<engine::Ref<engine::SpriteRenderer>> blinkSprites;

 protected:
  void Start() override;
};

}  // namespace ui
