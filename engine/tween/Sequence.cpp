/*
 * Turns the chained building calls into timeline positions and hands them to the TweenRunner,
 * which stores the items, sorts them and refuses additions once the sequence has begun.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* node = Node()) Insert(static_cast<float>(node->duration), tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* node = Node()) Insert(static_cast<float>(node->lastStart), tween);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  auto* node = Node();
  if (!node || node->kind != detail::TweenKind::Sequence) return *this;
  // The runner check matters because Nest receives bare slot numbers, which mean nothing in
  // another runner.
  if (!tween.Node() || tween.Runner() != Runner()) {
    Log::Warning("a sequence takes only live tweens of its own world");
    return *this;
  }
  Runner()->Nest(slot(), tween.slot(), atSeconds > 0 ? atSeconds : 0);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the length grows: no item is stored and lastStart stays, so a Join after a pause still
  // aligns with the tween before it.
  if (auto* node = Node(); node && !node->started && seconds > 0) node->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto* node = Node()) Runner()->AddCallback(slot(), node->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (Node()) Runner()->AddCallback(slot(), atSeconds > 0 ? atSeconds : 0, std::move(callback));
  return *this;
}

}  // namespace engine
