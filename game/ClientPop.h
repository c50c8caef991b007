// A customer's mood bubble: hidden until the customer shows it is happy or angry, then
// shown for two seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class ClientPop : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.0f;

  // Authored with the customer template.
  engine::Sprite happy;
  engine::Sprite angry;
  engine::Ref<engine::SpriteRenderer> childRender;  // the bubble's picture

  void SetHappy() { Show(happy); }
  void SetAngry() { Show(angry); }

 protected:
  void Awake() override;

 private:
  void Show(const engine::Sprite& mood);
  void Hide();

  engine::Subscription _hideTimer;  // one-shot; ends with the bubble, or when shown again
  bool _everShown = false;
};

}  // namespace game
