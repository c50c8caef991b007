// A first-in, first-out queue kept in one ring of slots that grows (doubling) only when it
// is full: a queue filled and emptied every frame allocates nothing once it has held its
// longest line, where a deque takes and frees a block every few hundred bytes of traffic.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class RingQueue {
 public:
  static constexpr std::size_t kFirstCapacity = 8;

  bool empty() const { return _count == 0; }
  std::size_t size() const { return _count; }
  // Values it holds before it must grow.
  std::size_t capacity() const { return _slots.size(); }
  void Reserve(std::size_t count) {
    if (count > _slots.size()) Regrow(count);
  }

  void PushBack(T value) {
    if (_count == _slots.size()) Regrow(_count < kFirstCapacity / 2 ? kFirstCapacity : _count * 2);
    At(_count) = std::move(value);
    ++_count;
  }
  T& Front() { return _slots[_head]; }
  const T& Front() const { return _slots[_head]; }
  // The slot left behind is reset, so that what the value held is let go at once.
  void PopFront() {
    _slots[_head] = T{};
    _head = (_head + 1) % _slots.size();
    --_count;
  }
  void Clear() {
    while (!empty()) PopFront();
    _head = 0;
  }

  // Removes the values the predicate accepts, keeping the others in their order.
  template <typename Predicate>
  void EraseIf(Predicate remove) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _count; ++i) {
      if (remove(std::as_const(At(i)))) continue;
      if (kept != i) At(kept) = std::move(At(i));
      ++kept;
    }
    for (std::size_t i = kept; i < _count; ++i) At(i) = T{};
    _count = kept;
  }
  template <typename Predicate>
  bool AnyOf(Predicate accept) const {
    for (std::size_t i = 0; i < _count; ++i)
      if (accept(At(i))) return true;
    return false;
  }

 private:
  T& At(std::size_t i) { return _slots[(_head + i) % _slots.size()]; }
  const T& At(std::size_t i) const { return _slots[(_head + i) % _slots.size()]; }

  void Regrow(std::size_t capacity) {
    std::vector<T> grown(capacity);
    for (std::size_t i = 0; i < _count; ++i) grown[i] = std::move(At(i));
    _slots.swap(grown);
    _head = 0;
  }

  std::vector<T> _slots;
  std::size_t _head = 0, _count = 0;
};

}  // namespace engine
