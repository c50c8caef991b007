// A handle to a running tween (made by Tweens::...) or sequence. Copyable and cheap; it
// goes inactive when the tween completes, is killed or loses its target, and every call
// on an inactive handle does nothing. Setters return the handle, so they chain:
//
//   Tweens::MoveBy(transform(), {0, 1, 0}, 0.4f).SetEase(Ease::Linear).OnComplete([this] { Hide(); });
//
// A tween starts in the frame it is made (advancing by that frame's delta when made
// before the tween phase), reads its start values when its delay is over, and follows
// scaled time unless set to Unscaled. The default ease is OutQuad.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/SlotPool.h"

#include "engine/core/TimeMode.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenRunner;

class Tween {
 public:
  Tween() = default;
  explicit Tween(SlotHandle<TweenRunner> tween) : _tween(std::move(tween)) {}

  Tween& SetEase(Ease ease);
  // Seconds before the first loop begins (start values are read after it).
  Tween& SetDelay(float seconds);
  // count cycles (-1: forever); Yoyo plays every second cycle backwards.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetTimeMode(TimeMode mode);
  // Called once, after the last loop (not when killed without completing).
  Tween& OnComplete(std::function<void()> callback);
  // Called after every frame's step.
  Tween& OnUpdate(std::function<void()> callback);

  Tween& Pause();
  Tween& Play();

  // Ends the tween now; with complete, it first jumps to its end state (for endless loops:
  // the end of a forward cycle) and calls OnComplete. A tween inside a sequence is ended
  // through its sequence.
  void Kill(bool complete = false);

  bool IsActive() const;
  bool IsPlaying() const;

 protected:
  friend class Sequence;
  detail::TweenNode* Node() const;
  TweenRunner* Runner() const;
  std::uint32_t slot() const { return _tween.id().index; }

 private:
  SlotHandle<TweenRunner> _tween;
};

}  // namespace engine
