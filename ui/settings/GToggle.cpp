/*
 * Keeps no flag: the state is whether OnImg is active, so without that picture it reads as off.
 */
#include "ui/settings/GToggle.h"

#include "engine/core/GameObject.h"

namespace ui {

bool GToggle::IsOn() const {
  const engine::GameObject* on = OnImg.get();
  return on != nullptr && on->activeSelf();
}

// Raises no event, so a click listener can call it without setting itself off again.
void GToggle::SetIsOn(bool on) {
  if (engine::GameObject* look = OnImg.get()) look->SetActive(on);
  if (engine::GameObject* look = OffImg.get()) look->SetActive(!on);
}

void GToggle::OnPointerDown(const engine::PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) _onClick.Invoke();
}

void GToggle::Submit() {
  if (IsInteractable()) _onClick.Invoke();
}

}  // namespace ui
