#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float value) {
  _value = std::clamp(value, 0.0f, 1.0f);
  Apply();
}

void Slider::SetFill(RectTransform* fill) {
  _fill = fill;
  Apply();
}

void Slider::Apply() {
  RectTransform* fill = _fill.get();
  if (!fill) return;
  fill->SetAnchorMin({0, 0});
  fill->SetAnchorMax({_value, 1});
  fill->SetAnchoredPosition({});
  fill->SetSizeDelta({});
}

}  // namespace engine
