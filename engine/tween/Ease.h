// The shapes a tween's progress can follow, and their curves: Ease(shape, t) maps linear
// progress t in [0, 1] to eased progress (0 at 0 and 1 at 1; Back and Elastic overshoot).
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  OutElastic,
};

float EaseValue(Ease ease, float t);

}  // namespace engine
