// Generational slots for what a runner keeps (tasks, timers, tweens), with handles that
// check themselves: an id names one use of one slot and is no longer valid once that use
// ends, even after the slot is reused, or once the pool (its owner) is gone.
//
// Slots never move (a deque), so a reference stays good while a callback adds more; ended
// slots are reused, so a runner in steady state allocates nothing. A pool with no slot free
// makes a batch of them (as many as it has, at least kBatch) and room to free them all, so
// that uses slowly reaching a new high mark meet the heap in a few frames only. Whether a
// slot is in use and its generation lie in plain arrays beside the values: runners ask that
// of every slot on every frame.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/event/Subscription.h"

namespace engine {

// One use of one slot; generation 0 names nothing.
struct SlotId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const SlotId&) const = default;
  // As one number (never 0 for a real id), for subscription handles.
  std::uint64_t Pack() const { return (static_cast<std::uint64_t>(generation) << 32) | index; }
  static SlotId Unpack(std::uint64_t packed) {
    return {static_cast<std::uint32_t>(packed & 0xffffffffu), static_cast<std::uint32_t>(packed >> 32)};
  }
};

namespace detail {
// What handles watch to know the pool's owner still lives; a subscription made from it ends
// the slot's use through the owner's Unsubscribe(SlotId), when the owner has one.
template <typename Owner>
class SlotAnchor final : public Unsubscribable {
 public:
  explicit SlotAnchor(Owner* pooler) : owner(pooler) {}
  void Unsubscribe(std::uint64_t id) override {
    if constexpr (requires(Owner& o) { o.Unsubscribe(SlotId{}); }) owner->Unsubscribe(SlotId::Unpack(id));
  }
  Owner* owner;
};
}  // namespace detail

// A copyable link to one slot of an owner's pool: the owner, while it lives, and the id.
template <typename Owner>
class SlotHandle {
 public:
  SlotHandle() = default;
  SlotHandle(std::weak_ptr<detail::SlotAnchor<Owner>> anchor, SlotId id) : _anchor(std::move(anchor)), _id(id) {}

  // The pool's owner, or null once it is gone (or for an empty handle).
  Owner* owner() const {
    const auto anchor = _anchor.lock();
    return anchor ? anchor->owner : nullptr;
  }
  SlotId id() const { return _id; }

 private:
  std::weak_ptr<detail::SlotAnchor<Owner>> _anchor;
  SlotId _id;
};

template <typename T, typename Owner>
class SlotPool {
 public:
  explicit SlotPool(Owner& owner) : _anchor(std::make_shared<detail::SlotAnchor<Owner>>(&owner)) {}
  SlotPool(const SlotPool&) = delete;
  SlotPool& operator=(const SlotPool&) = delete;

  // A slot for a new use: a freed one, else a new one holding T{}. The caller fills it in
  // (a reused slot still holds what its last use left, unless that was cleared).
  SlotId Acquire() {
    if (_free.empty()) Grow();
    const std::uint32_t index = _free.back();
    _free.pop_back();
    _live[index] = 1;
    ++_liveCount;
    return {index, _generations[index]};
  }

  // Ends the slot's use: every id of it turns invalid now. The slot is reused only after
  // Recycle, so a pass walking the slots never meets a new use in an old place.
  void Retire(std::uint32_t index) {
    if (!_live[index]) return;
    _live[index] = 0;
    ++_generations[index];
    --_liveCount;
  }
  void Recycle(std::uint32_t index) {
    if (!_live[index]) _free.push_back(index);
  }
  // Both at once.
  void Free(std::uint32_t index) {
    if (!_live[index]) return;
    Retire(index);
    _free.push_back(index);
  }

  bool IsValid(SlotId id) const {
    return id.generation != 0 && id.index < _live.size() && _live[id.index] && _generations[id.index] == id.generation;
  }
  // The value of a valid id, else null.
  T* Find(SlotId id) { return IsValid(id) ? &_slots[id.index] : nullptr; }
  // By index, whether in use or not.
  T& operator[](std::uint32_t index) { return _slots[index]; }
  const T& operator[](std::uint32_t index) const { return _slots[index]; }
  bool IsLive(std::uint32_t index) const { return _live[index] != 0; }
  SlotId IdOf(std::uint32_t index) const { return {index, _generations[index]}; }

  // Slots made so far, in use or not.
  std::size_t size() const { return _slots.size(); }
  std::size_t liveCount() const { return _liveCount; }
  void Reserve(std::size_t count) {
    _free.reserve(count);
    _generations.reserve(count);
    _live.reserve(count);
  }

  // Handles of the owner's slots; they read as ownerless once Disown ran (or the pool died).
  SlotHandle<Owner> Handle(SlotId id) const { return {_anchor, id}; }
  const std::shared_ptr<detail::SlotAnchor<Owner>>& anchor() const { return _anchor; }
  // For the owner's destructor: from now on no handle reaches it.
  void Disown() { _anchor.reset(); }

 private:
  static constexpr std::size_t kBatch = 8;

  // New slots go on the free list highest first, so they are used in the order of their index.
  void Grow() {
    const std::size_t first = _slots.size();
    const std::size_t count = first > kBatch ? first : kBatch;
    _free.reserve(first + count);
    _generations.reserve(first + count);
    _live.reserve(first + count);
    for (std::size_t i = 0; i < count; ++i) {
      _slots.emplace_back();
      _generations.push_back(1);
      _live.push_back(0);
    }
    for (std::size_t i = first + count; i-- > first;) _free.push_back(static_cast<std::uint32_t>(i));
  }

  std::shared_ptr<detail::SlotAnchor<Owner>> _anchor;
  std::deque<T> _slots;
  std::vector<std::uint32_t> _generations;
  std::vector<std::uint8_t> _live;
  std::vector<std::uint32_t> _free;
  std::size_t _liveCount = 0;
};

}  // namespace engine
