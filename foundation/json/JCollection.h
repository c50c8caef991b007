// The base of JArray and JObject: an ordered set of child tokens that can be enumerated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <utility>

#include "foundation/json/JToken.h"

namespace foundation {

class JCollection : public JToken {
 public:
  // Walks the child tokens in order (an object's members in insertion order).
  class Iterator {
   public:
    using value_type = JRef<JToken>;
    using difference_type = std::ptrdiff_t;
    using reference = const JRef<JToken>&;
    using pointer = const JRef<JToken>*;
    using iterator_category = std::forward_iterator_tag;

    Iterator() = default;
    Iterator(const std::byte* at, std::size_t stride) : _at(at), _stride(stride) {}
    reference operator*() const { return *std::launder(reinterpret_cast<pointer>(_at)); }
    pointer operator->() const { return &**this; }
    Iterator& operator++() {
      _at += _stride;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a._at == b._at; }

   private:
    const std::byte* _at = nullptr;
    std::size_t _stride = 0;
  };

  Iterator begin() const;
  Iterator end() const;

 private:
  friend class JToken;

 protected:
  using JToken::JToken;
  ~JCollection() = default;

  // Children live in one array: on the heap, or in the arena of a parsed document until
  // it has to grow. E is the element type of the concrete collection.
  template <typename E>
  E* Items() const {
    return static_cast<E*>(_storage);
  }
  template <typename E>
  void Reserve(std::uint32_t capacity);
  template <typename E>
  void DestroyItems();
  std::size_t Stride() const;

  void* _storage = nullptr;
  std::uint32_t _count = 0;
  std::uint32_t _capacity = 0;
  bool _storageOnHeap = false;
};

template <typename E>
void JCollection::Reserve(std::uint32_t capacity) {
  if (capacity <= _capacity) return;
  auto* grown = static_cast<E*>(::operator new(sizeof(E) * capacity));
  E* old = Items<E>();
  for (std::uint32_t i = 0; i < _count; ++i) {
    new (&grown[i]) E(std::move(old[i]));
    old[i].~E();
  }
  if (_storageOnHeap) ::operator delete(static_cast<void*>(old));
  _storage = grown;
  _capacity = capacity;
  _storageOnHeap = true;
}

template <typename E>
void JCollection::DestroyItems() {
  E* items = Items<E>();
  for (std::uint32_t i = 0; i < _count; ++i) items[i].~E();
  _count = 0;
}

}  // namespace foundation
