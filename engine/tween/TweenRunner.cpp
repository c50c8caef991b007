/*
 * Advances the world's tweens once per frame and frees the ended ones when the pass is over.
 * Top-level nodes stand in _active, the run order; nodes inside a sequence are reached only
 * through their parent's item list. RunFrame steps each playing top-level node, which either
 * renders a leaf from its elapsed time or walks a sequence's timeline. An ending node is marked
 * killed, leaves a hole in _active and is queued in _ended, so its slot and callbacks stay in
 * place until FreeEnded. User callbacks can kill or make tweens at nearly every step, hence the
 * repeated checks of killed.
 */
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/IFadeTarget.h"

namespace engine {
namespace {

constexpr std::size_t kSequenceRoom = 4;

using detail::TweenKind;
using detail::TweenNode;

// A component is logged under its game object's name; a null owner gives "?".
std::string OwnerName(const Object* owner) {
  if (auto* component = dynamic_cast<const Component*>(owner)) return component->gameObject().name();
  return owner ? owner->name() : std::string("?");
}

Vec3 AsVec3(const detail::TweenValues& values) { return {values.v[0], values.v[1], values.v[2]}; }

// The case numbers follow the order of the alternatives in ValueSetter, so the two must change
// together.
void SetValue(const detail::ValueSetter& setter, const detail::TweenValues& now) {
  switch (setter.index()) {
    case 0: std::get<0>(setter)(now.v[0]); break;
    case 1: std::get<1>(setter)(AsVec3(now)); break;
    default: std::get<2>(setter)(Color{now.v[0], now.v[1], now.v[2], now.v[3]}); break;
  }
}

}  // namespace

TweenRunner::TweenRunner(World& world) : _world(&world) {
  _active.reserve(64);
  _ended.reserve(64);
  _freeing.reserve(64);
  _nodes.Reserve(64);
  _phase = world.AddPhaseHandler(FramePhase::Tweens, [this] { RunFrame(); });
}

TweenRunner::~TweenRunner() { _nodes.Disown(); }

// The run order keeps a direct pointer to the node beside its slot, which works because slots
// never move. activeIndex must match the position in _active, since Leave uses it to find the
// entry.
Tween TweenRunner::Add(Node node) {
  const std::uint32_t slot = Place(std::move(node));
  At(slot).activeIndex = static_cast<std::uint32_t>(_active.size());
  _active.push_back({slot, &At(slot)});
  ++_activeCount;
  return Tween(_nodes.Handle(_nodes.IdOf(slot)));
}

std::uint32_t TweenRunner::Place(Node node) {
  const std::size_t made = _nodes.size();
  const std::uint32_t slot = _nodes.Acquire().index;
  // Slots the pool has just made get room for a short sequence now, with their own making.
  for (auto i = static_cast<std::uint32_t>(made); i < _nodes.size(); ++i) At(i).items.reserve(kSequenceRoom);
  node.killed = false;
  // A reused slot keeps its item list's capacity, so sequences cost no allocation once warm.
  std::vector<detail::SequenceItem> items = std::move(At(slot).items);
  At(slot) = std::move(node);
  // A node that arrives without items gets the slot's old list back, emptied but with its
  // capacity.
  if (At(slot).items.empty()) {
    items.clear();
    At(slot).items = std::move(items);
  }
  return slot;
}

detail::TweenNode* TweenRunner::Find(SlotId tween) {
  Node* node = _nodes.Find(tween);
  // A dead target makes the tween unreachable at once, even before RunFrame has marked it killed.
  const bool targetAlive = node && node->life && node->life->alive;
  return targetAlive && !node->killed ? node : nullptr;
}

// ---------------------------------------------------------------- the frame

void TweenRunner::RunFrame() {
  const Time& time = _world->time();
  const double scaled = time.deltaTime();
  const double unscaled = time.unscaledDeltaTime();
  const std::size_t count = _active.size();  // tweens made during the pass wait for the next
  for (std::size_t i = 0; i < count; ++i) {
    // Copied rather than referenced: a callback may add a tween, and the growing vector would
    // leave a reference dangling.
    const auto [slot, found] = _active[i];
    if (!found || !found->playing) continue;  // a hole: ended or nested since the last compaction
    Node& node = *found;
    if (!node.life->alive) {
      node.killed = true;
      Leave(slot, node);
      continue;
    }
    try {
      Step(slot, node, node.mode == TimeMode::Scaled ? scaled : unscaled);
    } catch (const std::exception& e) {
      Log::Error("a tween of \"", OwnerName(node.owner), "\" failed: ", e.what());
      // Does nothing if the tween had already finished, as when its own onComplete threw.
      Kill(slot, false);
    } catch (...) {
      Log::Error("a tween of \"", OwnerName(node.owner), "\" failed with an unknown error");
      Kill(slot, false);
    }
  }
  FreeEnded();
}

void TweenRunner::Step(std::uint32_t slot, Node& node, double dt) {
  if (!(dt >= 0)) dt = 0;  // also NaN: a broken clock must not spin an endless sequence
  bool finished;
  if (node.kind == TweenKind::Sequence) {
    finished = StepSequence(node, dt);
  } else {
    node.elapsed += dt;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame. With a
    // delay of 0.5, a duration of 1 and 3 loops, the end is at 3.5.
    finished = !node.endless() && node.elapsed + kTimeEpsilon >= node.total();
    if (finished) {
      RenderEnd(node);
    } else {
      Render(node, node.elapsed);
    }
  }
  // Rendering runs user setters and item callbacks, which may have killed the tween.
  if (node.killed) return;
  if (node.onUpdate) node.onUpdate();
  // Checked again because onUpdate may kill it too; a second ending would lower _activeCount
  // twice.
  if (finished && !node.killed) Finish(slot);
}

// Plays the sequence's timeline on by dt, through as many loop turns as dt covers.
bool TweenRunner::StepSequence(Node& node, double dt) {
  const double before = node.elapsed;
  node.elapsed += dt;
  if (node.elapsed < node.delay) return false;
  // Only the part of dt beyond the delay moves the timeline: with a delay of 0.5, going from 0.4
  // to 0.6 leaves a step of 0.1.
  double step = node.elapsed - std::max(before, node.delay);
  if (!node.started) {
    node.started = true;
    ResetPass(node);
  }
  const double length = node.duration;
  // Each turn uses up the part of step that fits in the current cycle. With length 1, position 0.8
  // and step 0.5 under Restart, the first turn walks to 1 and leaves 0.3; after the rewind the
  // second walks from 0 to 0.3 and returns.
  for (;;) {
    if (!node.backward) {
      double target = node.position + step;
      if (target + kTimeEpsilon >= length) target = length;
      step -= target - node.position;
      WalkForward(node, node.position, target);
      node.position = target;
      if (node.killed || target < length) return false;
    } else {
      double target = node.position - step;
      if (target - kTimeEpsilon <= 0) target = 0;
      step -= node.position - target;
      WalkBackward(node, node.position, target);
      node.position = target;
      if (node.killed || target > 0) return false;
    }
    ++node.cyclesDone;
    if (!node.endless() && node.cyclesDone >= node.loops) return true;
    if (node.loopType == LoopType::Yoyo) {
      node.backward = !node.backward;
      // Turning forward again clears the done marks, or the next pass would skip every item and
      // callback.
      if (!node.backward) ResetPass(node);
    } else {
      WalkBackward(node, length, 0);  // back to every item's start values
      ResetPass(node);
      node.position = 0;
    }
    if (length <= 0 || step <= 0) return false;  // an empty timeline turns once per frame
  }
}

void TweenRunner::Finish(std::uint32_t slot) {
  Node& node = At(slot);
  // Marked and removed before the callback runs, so that onComplete sees an inactive handle and a
  // Kill from inside it returns at once.
  node.killed = true;
  Leave(slot, node);
  if (node.onComplete) node.onComplete();
}

// Ends a top-level tween but leaves the freeing to the next FreeEnded, so it may be called from
// the tween's own callbacks.
void TweenRunner::Kill(std::uint32_t slot, bool complete) {
  Node& node = At(slot);
  if (!Live(slot) || node.killed) return;
  if (node.parent != detail::kNoNode) {
    Log::Warning("a tween inside a sequence ends with its sequence; kill the sequence instead");
    return;
  }
  if (complete && node.life->alive) {  // a tween whose target died ends without callbacks
    try {
      JumpToEnd(slot);
      // Jumping to the end may itself run a callback that kills this tween; then it must not
      // finish a second time.
      if (!node.killed) {
        Finish(slot);
        return;
      }
    } catch (const std::exception& e) {
      Log::Error("a tween of \"", OwnerName(node.owner), "\" failed while completing: ", e.what());
    }
  }
  // Already true if Finish ran and onComplete threw. If the jump itself failed, the tween is ended
  // below without onComplete.
  if (node.killed) return;
  node.killed = true;
  Leave(slot, node);
}

// Brings the tween to its final state without playing the remaining loops one by one: a sequence
// gets the rest of one forward pass, then a walk back if its loops end at the start.
void TweenRunner::JumpToEnd(std::uint32_t slot) {
  Node& node = At(slot);
  if (!node.life->alive) return;
  if (node.kind != TweenKind::Sequence) {
    RenderEnd(node);
    return;
  }
  if (!node.started) {
    node.started = true;
    ResetPass(node);
  }
  // In a backward half the items are still marked done from the forward pass, and WalkForward
  // would skip them.
  if (node.backward) ResetPass(node);
  WalkForward(node, node.position, node.duration);
  node.position = node.duration;
  // Yoyo with an even count ends on a backward cycle, as with 2 loops: forward, then back.
  const bool endsAtStart = node.loopType == LoopType::Yoyo && !node.endless() && node.loops % 2 == 0;
  if (endsAtStart && !node.killed) {
    WalkBackward(node, node.duration, 0);
    node.position = 0;
  }
}

// ---------------------------------------------------------------- leaf tweens

void TweenRunner::Render(Node& node, double at) {
  if (at < node.delay) {
    if (!node.started) return;  // nothing changes before the delay is over
    // A started tween can be asked for a time inside its delay when its sequence walks backwards;
    // it then shows its start values.
    at = node.delay;
  }
  if (!node.started) Capture(node);
  const double sinceStart = at - node.delay;
  if (node.duration <= 0) {
    RenderEnd(node);
    return;
  }
  const double cycles = sinceStart / node.duration;
  float linear;
  if (cycles < 1) {
    // Within the first cycle (most frames of most tweens): what the general case gives
    // for cycle 0, without the floor.
    linear = static_cast<float>(cycles);
  } else {
    const double cycle = std::floor(cycles);
    // Catches the exact end too, where the remainder would wrap to 0: with duration 1 and 2 loops,
    // time 2 gives cycle 2.
    if (!node.endless() && cycle >= node.loops) {
      RenderEnd(node);
      return;
    }
    // For duration 0.5 and 0.8 since the start, cycle is 1 and linear is 0.6; Yoyo mirrors that to
    // 0.4.
    linear = static_cast<float>((sinceStart - cycle * node.duration) / node.duration);
    if (node.loopType == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0) linear = 1 - linear;
  }
  Apply(node, linear, EaseValue(node.ease, linear));
}

// Applies the end values without easing, since the curves map 0 to 0 and 1 to 1. It captures first
// because a tween may be completed before its delay is over.
void TweenRunner::RenderEnd(Node& node) {
  if (!node.started) Capture(node);
  const bool endsAtStart = node.loopType == LoopType::Yoyo && !node.endless() && node.loops % 2 == 0;
  const float linear = endsAtStart ? 0.0f : 1.0f;
  Apply(node, linear, linear);
}

// Runs once per node, as callers test started first; later loops and rewinds reuse these start
// values. A Value tween keeps the from it already has.
void TweenRunner::Capture(Node& node) {
  node.started = true;
  Transform* t = node.transform;
  switch (node.kind) {
    case TweenKind::LocalPosition: node.from = {{t->localPosition().x, t->localPosition().y, t->localPosition().z, 0}}; break;
    case TweenKind::Position:
    case TweenKind::Jump: node.from = {{t->position().x, t->position().y, t->position().z, 0}}; break;
    case TweenKind::LocalRotation: node.from = {{t->localRotation(), 0, 0, 0}}; break;
    case TweenKind::Rotation: node.from = {{t->rotation(), 0, 0, 0}}; break;
    case TweenKind::LocalScale: node.from = {{t->localScale().x, t->localScale().y, t->localScale().z, 0}}; break;
    case TweenKind::Alpha: node.from = {{node.fade->alpha(), 0, 0, 0}}; break;
    case TweenKind::Value:
    case TweenKind::Sequence:
    case TweenKind::Callback: break;
  }
  if (node.relative) {
    // A start of 2 and a change of 1 make the target 3.
    for (int i = 0; i < 4; ++i) node.to.v[i] += node.from.v[i];
    node.relative = false;
  }
}

void TweenRunner::Apply(Node& node, float linear, float eased) {
  detail::TweenValues now;
  // Not clamped: an overshooting ease goes past the target, so 1.1 between 0 and 10 gives 11.
  for (int i = 0; i < 4; ++i) now.v[i] = node.from.v[i] + (node.to.v[i] - node.from.v[i]) * eased;
  Transform* t = node.transform;
  switch (node.kind) {
    case TweenKind::LocalPosition: t->SetLocalPosition(AsVec3(now)); break;
    case TweenKind::Position: t->SetPosition(AsVec3(now)); break;
    case TweenKind::LocalRotation: t->SetLocalRotation(now.v[0]); break;
    case TweenKind::Rotation: t->SetRotation(now.v[0]); break;
    case TweenKind::LocalScale: t->SetLocalScale(AsVec3(now)); break;
    case TweenKind::Alpha: node.fade->SetAlpha(now.v[0]); break;
    case TweenKind::Value: SetValue(node.setter, now); break;
    case TweenKind::Jump: {
      // Hops ride on the straight path: each a parabola of the given height.
      const float hops = linear * static_cast<float>(node.jumpCount);
      const float within = linear >= 1 ? 0 : hops - std::floor(hops);
      // The height uses linear progress, so hops are evenly timed even when the path is eased.
      // With 2 jumps and linear 0.25, within is 0.5 and the lift is the full jumpPower.
      now.v[1] += node.jumpPower * 4 * within * (1 - within);
      t->SetPosition(AsVec3(now));
      break;
    }
    case TweenKind::Sequence:
    case TweenKind::Callback: break;
  }
}

// ---------------------------------------------------------------- sequences

bool TweenRunner::Nest(std::uint32_t sequence, std::uint32_t child, double start) {
  Node& seq = At(sequence);
  Node& item = At(child);
  // elapsed covers a sequence still waiting in its delay, when started is not yet set.
  if (seq.started || seq.elapsed > 0) {
    Log::Warning("a sequence that has begun takes no more tweens");
    return false;
  }
  if (sequence == child || item.parent != detail::kNoNode || item.started || item.elapsed > 0) {
    Log::Warning("only a tween that has not begun and is in no sequence can be added to one");
    return false;
  }
  if (item.endless() || (item.kind == TweenKind::Sequence && item.loops != 1)) {
    Log::Warning("a tween inside a sequence cannot loop ", item.endless() ? "forever" : "as a nested sequence",
                 "; it plays once");
    // Must come before total() is read below, so that the timeline reserves just the one cycle. A
    // leaf with a finite loop count keeps it.
    item.loops = 1;
  }
  item.parent = sequence;
  Leave(child, item);  // it leaves the run order
  // upper_bound places the item after those with the same start, so on equal starts the one added
  // last renders last and wins.
  const auto at = std::upper_bound(seq.items.begin(), seq.items.end(), start,
                                   [](double s, const detail::SequenceItem& i) { return s < i.start; });
  seq.items.insert(at, {child, start, false, &item});
  seq.lastStart = start;
  // The child's delay and loops count: one of total 0.3 inserted at 0.2 stretches a timeline of
  // 0.4 to 0.5.
  seq.duration = std::max(seq.duration, start + item.total());
  return true;
}

// Stores the callback as a node of zero length that never enters the run order. It shares the
// sequence's life, and lastStart is left alone, so a later Join ignores it.
void TweenRunner::AddCallback(std::uint32_t sequence, double start, std::function<void()> callback) {
  Node& seq = At(sequence);
  if (seq.started || seq.elapsed > 0) {
    Log::Warning("a sequence that has begun takes no more callbacks");
    return;
  }
  Node point;
  point.kind = TweenKind::Callback;
  point.parent = sequence;
  point.life = seq.life;
  point.owner = seq.owner;
  point.started = true;
  point.onComplete = std::move(callback);
  const std::uint32_t slot = Place(std::move(point));
  Node& into = At(sequence);
  const auto at = std::upper_bound(into.items.begin(), into.items.end(), start,
                                   [](double s, const detail::SequenceItem& i) { return s < i.start; });
  into.items.insert(at, {slot, start, false, &At(slot)});
  into.duration = std::max(into.duration, start);
}

void TweenRunner::WalkForward(Node& sequence, double from, double to) {
  (void)from;  // everything not yet passed in this pass and begun by `to` is rendered at `to`
  for (std::size_t i = 0; i < sequence.items.size(); ++i) {
    detail::SequenceItem& item = sequence.items[i];
    // Items are sorted by start, so the rest lie further ahead.
    if (item.start > to + kTimeEpsilon) break;
    if (item.done) continue;
    Node& child = *item.child;
    const double length = child.total();
    if (child.kind != TweenKind::Callback) RenderItem(sequence, i, std::clamp(to - item.start, 0.0, length));
    // A long frame may pass a whole item: with start 0.3, length 0.4 and to 0.8, it is rendered at
    // 0.4 and done.
    if (to - item.start + kTimeEpsilon >= length) {
      // Set before the callback, which may complete this very sequence and so walk it again; the
      // callback must not run twice.
      item.done = true;
      if (child.onComplete && child.life->alive) child.onComplete();  // a dead target ends silently
    }
    if (sequence.killed) return;
  }
}

void TweenRunner::WalkBackward(Node& sequence, double from, double to) {
  // Latest first, so that where items share a property the earliest one has the last word, as at
  // the start of the timeline.
  for (std::size_t i = sequence.items.size(); i-- > 0;) {
    const detail::SequenceItem& item = sequence.items[i];
    Node& child = *item.child;
    if (child.kind == TweenKind::Callback || !child.started || item.start > from) continue;
    const double length = child.total();
    if (item.start + length < to) continue;  // wholly before the stretch walked back over
    // Walking from 1 to 0.6, an item from 0.4 to 0.8 is rendered at 0.2, while one from 0.7 to 1
    // is clamped to its start values.
    RenderItem(sequence, i, std::clamp(to - item.start, 0.0, length));
    if (sequence.killed) return;
  }
}

void TweenRunner::RenderItem(Node& sequence, std::size_t index, double local) {
  Node& child = *sequence.items[index].child;
  if (!child.life->alive) return;  // its target is gone; the timeline goes on without it
  if (child.kind == TweenKind::Sequence) {
    const double inner = std::clamp(local - child.delay, 0.0, child.duration);
    if (!child.started) {
      child.started = true;
      ResetPass(child);
    }
    // The child's stored position tells which way the parent moved. Equality counts as forward, so
    // callbacks at time 0 of a nested sequence are still reached.
    if (inner >= child.position) {
      WalkForward(child, child.position, inner);
    } else {
      WalkBackward(child, child.position, inner);
    }
    child.position = inner;
  } else {
    Render(child, local);
  }
  if (child.onUpdate) child.onUpdate();
}

// Reaches into nested sequences, whose own done marks would otherwise hide their items in the next
// pass.
void TweenRunner::ResetPass(Node& sequence) {
  for (detail::SequenceItem& item : sequence.items) {
    item.done = false;
    Node& child = *item.child;
    if (child.kind == TweenKind::Sequence) ResetPass(child);
  }
}

// ---------------------------------------------------------------- freeing

void TweenRunner::Leave(std::uint32_t slot, Node& node) {
  // Call this once per top-level node: the count drops unconditionally, and callers guard it with
  // killed and parent.
  --_activeCount;
  if (node.activeIndex == detail::kNoNode) return;
  _active[node.activeIndex].node = nullptr;
  ++_holes;
  // killed must be set before the call for the node to be freed. A tween being nested arrives here
  // alive, so it only leaves a hole.
  if (node.killed) _ended.push_back({node.activeIndex, slot});
  node.activeIndex = detail::kNoNode;
}

void TweenRunner::FreeEnded() {
  if (!_ended.empty()) {
    // Freeing drops callbacks whose captures may make or end tweens: those wait for the
    // next phase. The rest go in run order, as they were made.
    _freeing.swap(_ended);
    if (_freeing.size() > 1)
      std::sort(_freeing.begin(), _freeing.end(), [](const Ended& a, const Ended& b) { return a.index < b.index; });
    for (const Ended& ended : _freeing) Free(ended.slot);
    _freeing.clear();
  }
  // Holes cost a test each per frame; closing them costs a pass over the run order.
  if (_holes > 0 && _holes * 3 >= _active.size() && _ended.empty()) Compact();
}

// Closes the holes in place, keeping the run order. FreeEnded calls it once holes make up a third
// of the list (4 of 10, not 3) and nothing is queued in _ended, whose indexes refer to the old
// positions.
void TweenRunner::Compact() {
  std::size_t kept = 0;
  for (const Active active : _active) {
    if (!active.node) continue;
    active.node->activeIndex = static_cast<std::uint32_t>(kept);
    _active[kept++] = active;
  }
  _active.resize(kept);
  _holes = 0;
}

// Gives the slot back and empties the node. The callbacks are moved to locals that die on return,
// so a capture's destructor calling into the runner meets a node already cleared.
void TweenRunner::Free(std::uint32_t slot) {
  if (!Live(slot)) return;
  Node& node = At(slot);
  node.killed = true;
  _nodes.Free(slot);
  std::vector<detail::SequenceItem> items = std::move(node.items);
  node.items.clear();
  std::function<void()> onComplete = std::move(node.onComplete);
  std::function<void()> onUpdate = std::move(node.onUpdate);
  detail::ValueSetter setter = std::move(node.setter);
  node.onComplete = nullptr;
  node.onUpdate = nullptr;
  node.setter = detail::ValueSetter{};
  node.life.reset();
  // Nested nodes were never queued in _ended, so they are freed here with their parent, level by
  // level.
  for (const detail::SequenceItem& item : items) Free(item.node);
  // Freeing the children reuses no slot: the list goes back to this one, capacity kept.
  items.clear();
  At(slot).items = std::move(items);
}

}  // namespace engine
