// A button with an active and an inactive look: SetInteractable switches the button, the
// sprites of its image (and second image) and its caption's colour (white when active, red
// when not), only when the state changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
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

  void SetInteractable(bool value);
  bool isActive() const { return _isActive; }
  engine::Button* button() const;

 private:
  bool _isActive = true;
};

}  // namespace ui
