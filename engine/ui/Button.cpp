#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
bool Button::IsInteractable() const { return _interactable && isActiveAndEnabled() && WidgetGroup::InteractableOf(gameObject()); }

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) _onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable() || _pressed) return;
  _pressed = true;
  if (auto* image = gameObject().GetComponent<UIImage>()) {
    _restColor = image->color();
    image->SetColor({_restColor.r * kPressedShade, _restColor.g * kPressedShade, _restColor.b * kPressedShade, _restColor.a});
  }
}

void Button::OnPointerUp(const PointerEventData&) { Release(); }

void Button::Release() {
  if (!_pressed) return;
  _pressed = false;
  if (auto* image = gameObject().GetComponent<UIImage>()) image->SetColor(_restColor);
}

}  // namespace engine
