/*
 * Raises the click event from pointer or Submit, only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) _onClick.Invoke();
}

void Button::Submit() {
  if (IsInteractable()) _onClick.Invoke();
}

}  // namespace engine
