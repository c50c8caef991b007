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

namespace detail {
// The curve of a shape for t strictly between 0 and 1.
float EaseCurve(Ease ease, float t);
}  // namespace detail

// Inline: every leaf tween eases every frame, and nearly all of them use one of the first two.
inline float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::OutQuad) return 1 - (1 - t) * (1 - t);
  if (ease == Ease::Linear) return t;
  return detail::EaseCurve(ease, t);
}

}  // namespace engine
