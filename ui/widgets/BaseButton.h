// A button with an active and an inactive look: SetInteractable switches the button, the
// sprites of its image (and second image), its caption's colour (white when active,
// inactiveTextColor when not) and the optional cover laid over its face while inactive,
// only when the state changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace ui {

class BaseButton : public engine::Component {
 public:
  std::string activeSprite, inactiveSprite, activeSprite2, inactiveSprite2;
  engine::Ref<engine::UIImage> buttonImage;
  engine::Ref<engine::UIImage> buttonImage2;  // optional
  engine::Ref<engine::UIText> buttonText;     // optional
  engine::Ref<engine::GameObject> inactiveCover;  // optional: shown over the face while inactive
  engine::Color inactiveTextColor{1, 0, 0, 1};

  void SetInteractable(bool value);
  bool isActive() const { return _isActive; }
  engine::Button* button() const;

 private:
  bool _isActive = true;
};

}  // namespace ui
