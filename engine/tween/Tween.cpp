/*
 * Resolves the handle to its node afresh on each call and changes that node directly, so no node
 * pointer outlives a call. Node() gives null for a stale id, a killed tween or a dead target, and
 * the methods then do nothing. The changed fields take effect when the TweenRunner next steps the
 * node.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace engine {

TweenRunner* Tween::Runner() const { return _tween.owner(); }

detail::TweenNode* Tween::Node() const {
  TweenRunner* runner = Runner();
  return runner ? runner->Find(_tween.id()) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* node = Node()) node->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* node = Node()) node->delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* node = Node()) {
    // Zero becomes one cycle and any negative count becomes -1.
    node->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    node->loopType = type;
  }
  return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
  if (auto* node = Node()) node->mode = mode;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto* node = Node()) node->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto* node = Node()) node->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::Pause() {
  if (auto* node = Node()) node->playing = false;
  return *this;
}

Tween& Tween::Play() {
  if (auto* node = Node()) node->playing = true;
  return *this;
}

void Tween::Kill(bool complete) {
  // Node() has just checked the handle's generation, so the bare slot still means this tween.
  if (Node()) Runner()->Kill(slot(), complete);
}

bool Tween::IsActive() const { return Node() != nullptr; }

bool Tween::IsPlaying() const {
  const auto* node = Node();
  return node && node->playing;
}

}  // namespace engine
