/*
 * Turns presses and focus changes into a widget's look. Pointer and focus calls mostly set flags;
 * LateUpdate reads them, picks one state and hands it to ApplyLook, which alone writes colour,
 * sprite and scale. Enabled widgets sit in a shared registry that ForEachEnabled walks.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/art/PictureBook.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {

std::vector<Selectable*>& Selectable::Registry() {
  static std::vector<Selectable*> all;
  return all;
}

void Selectable::OnEnable() { Registry().push_back(this); }

void Selectable::OnDisable() {
  std::erase(Registry(), this);
  Release();
  SetFocused(false, false);  // a hidden text field stops editing
  ApplyLook(State::Normal);
}

bool Selectable::IsInteractable() const {
  return _interactable && isActiveAndEnabled() && WidgetGroup::InteractableOf(gameObject());
}

SpriteRenderer* Selectable::Target() {
  // Searches the own object at most once, so a widget without a drawing does not search again at
  // each change of look.
  if (!_targetLooked && !_target) {
    _targetLooked = true;
    _target = gameObject().GetComponent<SpriteRenderer>();
  }
  return _target.get();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable() || _pressed) return;
  _pressed = true;
  ApplyLook(State::Pressed);  // at once: a quick tap still shows its press
}

void Selectable::OnPointerUp(const PointerEventData&) { Release(); }

void Selectable::Release() {
  // Keeps Released to one call per press, since both a pointer up and OnDisable come through here.
  if (!_pressed) return;
  _pressed = false;
  Released();
}

void Selectable::SetFocused(bool focused, bool visible) {
  const bool was = _focused;
  _focused = focused;
  // Updated even when the focus stays, so a widget focused by a press can gain its highlight later
  // without a second FocusChanged.
  _highlightVisible = focused && visible;
  if (was != focused) FocusChanged(focused);
}

void Selectable::LateUpdate() {
  State now = State::Normal;
  // The own flag outranks a press, and a press outranks the highlight.
  if (!_interactable) now = State::Disabled;
  else if (_pressed && IsInteractable()) now = State::Pressed;
  else if (_highlightVisible) now = State::Highlighted;
  if (now != _state) ApplyLook(now);
}

void Selectable::ApplyLook(State state) {
  if (state == _state) return;
  SpriteRenderer* target = Target();
  if (_state == State::Normal && target) {  // remember the resting look before leaving it
    _restColor = target->color();
    _restSprite = target->sprite().name;
  }
  // Undone on leaving Pressed, so presses do not compound: from 1, two presses at 0.94 would
  // otherwise end at about 0.88.
  if (_state == State::Pressed) transform().SetLocalScale({_restScale, _restScale, 1});
  _state = state;
  if (state == State::Pressed) {
    _restScale = transform().localScale().x;
    const float s = _restScale * _looks.pressScale;
    transform().SetLocalScale({s, s, 1});
  }
  if (!target) return;
  const Color tint = state == State::Highlighted ? _looks.highlighted
                     : state == State::Pressed  ? _looks.pressed
                     : state == State::Disabled ? _looks.disabled
                                                : _looks.normal;
  // Starts from the stored resting colour, not the current one: a resting red of 0.5 pressed at
  // 0.8 shows 0.4, whatever state came before.
  target->SetColor({_restColor.r * tint.r, _restColor.g * tint.g, _restColor.b * tint.b, _restColor.a * tint.a});
  const std::string& sprite = state == State::Highlighted ? _looks.highlightedSprite
                              : state == State::Pressed  ? _looks.pressedSprite
                              : state == State::Disabled ? _looks.disabledSprite
                                                          : _restSprite;
  if (!sprite.empty() && sprite != target->sprite().name) {
    Sprite next = PictureBook::Shared().Get(sprite);
    target->SetSprite(std::move(next));
  }
}

}  // namespace engine
