// A tween made of other tweens placed on a timeline, with pauses and callbacks:
//
//   Tweens::NewSequence(*this)
//       .Append(Tweens::MoveBy(t, {0, 1, 0}, 0.4f))   // 0.0 - 0.4
//       .AppendInterval(0.3f)                         // 0.4 - 0.7
//       .Append(Tweens::FadeTo(label, 0, 0.3f))       // 0.7 - 1.0
//       .Join(Tweens::ScaleTo(t, 2, 0.3f))            // 0.7 - 1.0, with the fade
//       .AppendCallback([this] { gameObject().Destroy(); });
//
// A tween added to a sequence is run by it from then on: add it in the frame it is made,
// before it starts; it cannot be killed or paused alone, and it may not loop forever (nor
// may a nested sequence loop at all). Items that overlap run in timeline order, so a later
// one wins on a shared property. A sequence's tweens read their start values when the
// sequence first reaches them; its loops rewind or play them backwards. Callbacks run
// when a forward pass reaches them. The timeline itself runs linearly: SetEase on a
// sequence has no effect (ease its tweens instead).
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tween& tween) : Tween(tween) {}

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the item appended last (alongside it).
  Sequence& Join(const Tween& tween);
  // At a given second of the timeline.
  Sequence& Insert(float atSeconds, const Tween& tween);
  // A pause at the end of the timeline.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};

}  // namespace engine
