/*
 * Passes the world's pointer, key and text input on to the interface. Pointer calls go to the
 * router, and a press also moves or clears the focus. Keys go to the focus navigator, and text
 * reaches the focused widget only if it is an InputField.
 */
#include "engine/ui/UIEventSystem.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace engine {

UIEventSystem::UIEventSystem(World& world) : _world(&world), _focus(world) {}

UIEventSystem& UIEventSystem::Of(World& world) {
  UIEventSystem& system = world.Service<UIEventSystem>();
  InputSystem& input = InputSystem::Of(world);
  // Attached only when another layer, or none, is in place, so repeated calls change nothing.
  if (input.pointerLayer() != &system) input.SetPointerLayer(&system);
  return system;
}

bool UIEventSystem::PointerDown(Vec2 screen) {
  GameObject* hit = _router.Down(*_world, screen);
  if (!hit) {
    // A press that hits no widget drops the focus and returns false, telling the caller the
    // interface did not take it.
    if (_focus.focused()) _focus.Focus(nullptr, false);
    return false;
  }
  // The hit may be a child drawing, such as a label, so the widget is looked for up the parents.
  Selectable* selectable = hit->GetComponentInParent<Selectable>();
  if (selectable && selectable->IsInteractable()) {
    _focus.Focus(selectable, false);
  } else if (_focus.focused()) {
    _focus.Focus(nullptr, false);  // a press elsewhere ends the editing of a field
  }
  return true;
}

void UIEventSystem::PointerMove(Vec2 screen) { _router.Move(screen); }
void UIEventSystem::PointerUp(Vec2 screen, bool cancelled) { _router.Up(screen, cancelled); }

bool UIEventSystem::KeyDown(Key key) { return _focus.KeyDown(key); }

template <typename Edit>
void UIEventSystem::ToField(const char* what, Edit edit) {
  // Null both when nothing is focused and when the focused widget is of another kind; the text is
  // then dropped.
  auto* field = dynamic_cast<InputField*>(_focus.focused());
  if (!field) return;
  try {
    edit(*field);
  } catch (const std::exception& e) {
    Log::Error("the text field \"", field->gameObject().name(), "\" could not take ", what, ": ", e.what());
  }
}

void UIEventSystem::TextInput(std::string_view text) {
  ToField("typed text", [&](InputField& f) { f.Type(text); });
}

void UIEventSystem::TextComposition(std::string_view text, int cursor) {
  ToField("composed text", [&](InputField& f) { f.Compose(text, cursor); });
}

}  // namespace engine
