/*
 * Sends both a click and the Back key to ModMenu, the key only after a check that this control is
 * the one to answer.
 */
#include "ui/widgets/MenuBackBtn.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "ui/ModMenu.h"

namespace ui {

void MenuBackBtn::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) _click = button->OnClick().Subscribe([this] { Back(); });
}

void MenuBackBtn::OnEnable() {
  _key = engine::InputSystem::Of(world()).OnBack().Subscribe([this] {
    if (OnTopDialog()) Back();
  });
}

void MenuBackBtn::OnDisable() { _key = {}; }

bool MenuBackBtn::OnTopDialog() const {
  const engine::GameObject* top = ModMenu::Of(world()).Top();
  // With several back controls in one dialog, only the one the child search returns first answers
  // the key.
  return top && (top == &gameObject() || gameObject().IsChildOf(*top)) && top->GetComponentInChildren<MenuBackBtn>() == this;
}

void MenuBackBtn::Back() { ModMenu::Of(world()).Back(destroy); }

}  // namespace ui
