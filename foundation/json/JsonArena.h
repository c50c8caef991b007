// The memory one parsed document lives in: tokens, their texts and child arrays are
// carved from a few large blocks, which are freed when the last token of it is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace foundation {

class JsonArena {
 public:
  // A new arena held once by the caller (Release when done); sizeHint is the length of
  // the text about to be parsed.
  static JsonArena* Create(std::size_t sizeHint);

  JsonArena(const JsonArena&) = delete;
  JsonArena& operator=(const JsonArena&) = delete;

  void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t));
  // A copy of text inside the arena.
  std::string_view CopyText(std::string_view text);

  // Every token carved from the arena holds it once.
  void Retain() { ++_holders; }
  void Release() {
    if (--_holders == 0) Destroy();
  }

 private:
  struct Block {
    Block* next;
    std::size_t size;
  };

  JsonArena() = default;
  ~JsonArena() = default;
  void* AllocateSlow(std::size_t size, std::size_t alignment);
  void Destroy();

  char* _cursor = nullptr;
  char* _end = nullptr;
  Block* _blocks = nullptr;
  std::size_t _nextBlockSize = 0;
  std::uint32_t _holders = 1;
};

inline void* JsonArena::Allocate(std::size_t size, std::size_t alignment) {
  const auto address = reinterpret_cast<std::uintptr_t>(_cursor);
  const auto aligned = (address + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
  if (_cursor != nullptr && aligned + size <= reinterpret_cast<std::uintptr_t>(_end)) {
    _cursor = reinterpret_cast<char*>(aligned + size);
    return reinterpret_cast<void*>(aligned);
  }
  return AllocateSlow(size, alignment);
}

}  // namespace foundation
