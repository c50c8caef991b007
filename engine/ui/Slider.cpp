/*
 * Turns presses, drags and arrow keys into a value from 0 to 1. All of them end in SetValue, which
 * clamps, moves the fill and handle through Apply, then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void Slider::SetValue(float value) {
  const float v = std::clamp(value, 0.0f, 1.0f);
  const bool changed = v != _value;
  _value = v;
  // Runs before the event, so listeners find the bar already moved.
  Apply();
  if (changed) _changed.Invoke(v);
}

void Slider::SetFill(RectTransform* fill) {
  _fill = fill;
  Apply();
}

void Slider::SetHandle(RectTransform* handle) {
  _handle = handle;
  Apply();
}

void Slider::Apply() {
  if (RectTransform* fill = _fill.get()) {
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({_value, 1});
    fill->SetAnchoredPosition({});
    fill->SetSizeDelta({});
  }
  if (RectTransform* handle = _handle.get()) {
    handle->SetAnchorMin({_value, 0.5f});
    handle->SetAnchorMax({_value, 0.5f});
    handle->SetAnchoredPosition({});
  }
}

void Slider::SetFromScreen(Vec2 screen) {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect || rect->rect().width <= 0) return;
  const Vec2 local = rect->ScreenToLocal(screen);
  // The share of the width left of the pointer: with x -100 and width 200, a local x of 50 gives
  // 150 / 200 = 0.75. Past either end, SetValue clamps it.
  SetValue((local.x - rect->rect().x) / rect->rect().width);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromScreen(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromScreen(data.position);
}

bool Slider::Navigate(Key key) {
  if (key != Key::Left && key != Key::Right) return false;
  if (IsInteractable()) SetValue(_value + (key == Key::Right ? kKeyStep : -kKeyStep));
  // Left and right count as used even at an end of the range or while not interactable.
  return true;
}

}  // namespace engine
