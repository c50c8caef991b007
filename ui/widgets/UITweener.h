// A small entrance animation on a dialog's piece, replayed from its start each time the
// dialog is shown (see TweenOnUIShow): a pop (scale from 0.85 with a slight overshoot),
// a fade in (its widget group from 0), or a rise (from 80 units lower).
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace ui {

class UITweener : public engine::Component {
 public:
  enum class Kind { Pop, Fade, Rise };
  static constexpr float kSeconds = 0.28f;

  explicit UITweener(Kind kind = Kind::Pop) : _kind(kind) {}
  // Rewinds to the start and plays forward.
  void PlayForward();
  bool playing() const { return _tween.IsActive(); }

 protected:
  void Awake() override;

 private:
  Kind _kind;
  engine::Vec2 _restPosition;
  engine::Tween _tween;
};

}  // namespace ui
