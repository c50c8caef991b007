// A bar that shows a value between 0 and 1: its fill widget's rectangle spans that share
// of the slider from the left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Slider : public Component {
 public:
  float value() const { return _value; }
  void SetValue(float value);
  // The fill's rectangle; it is anchored from (0, 0) to (value, 1) of its parent.
  void SetFill(RectTransform* fill);

 private:
  void Apply();
  float _value = 0;
  Ref<RectTransform> _fill;
};

}  // namespace engine
