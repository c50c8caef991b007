/*
 * Listens for Back while enabled and submits its own button when it is, or lies within, the top
 * dialog of ModMenu.
 */
#include "ui/widgets/BackKeyButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIModule.h"
#include "ui/ModMenu.h"

namespace ui {

void BackKeyButton::OnEnable() {
  _key = engine::InputSystem::Of(world()).OnBack().Subscribe([this] {
    const engine::GameObject* top = ModMenu::Of(world()).Top();
    if (!top || !(top == &gameObject() || gameObject().IsChildOf(*top))) return;
    if (auto* button = gameObject().GetComponent<engine::Button>(); button && button->IsInteractable()) button->Submit();
  });
}

// Dropping the subscription ends the listening until the next OnEnable.
void BackKeyButton::OnDisable() { _key = {}; }

}  // namespace ui
