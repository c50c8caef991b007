// A bar that shows and sets a value between 0 and 1: its fill widget's rectangle spans
// that share of the slider from the left and its handle sits at the fill's end. A press
// or drag along it sets the value; left and right step it while focused.
#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
 public:
  static constexpr float kKeyStep = 0.1f;

  float value() const { return _value; }
  // Clamped to 0..1; OnValueChanged is raised when it changes.
  void SetValue(float value);
  Event<float>& OnValueChanged() { return _changed; }
  // The fill's rectangle; it is anchored from (0, 0) to (value, 1) of its parent.
  void SetFill(RectTransform* fill);
  // The handle's rectangle; it is anchored at (value, 0.5) of its parent.
  void SetHandle(RectTransform* handle);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  bool Navigate(Key key) override;

 private:
  void Apply();
  void SetFromScreen(Vec2 screen);
  float _value = 0;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
  Event<float> _changed;
};

}  // namespace engine
