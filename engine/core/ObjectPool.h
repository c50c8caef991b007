// Memory for scene objects and components, from slabs of blocks of one size: the frame
// loop walks a thousand components a frame, and blocks of a size (mostly of one class) laid
// side by side keep that walk on fewer cache lines than blocks scattered among the heap's
// other allocations by objects coming and going.
//
// Built with AddressSanitizer the pool stands aside (every block comes from the heap), so
// that a use after free is still caught.
#pragma once

#include <cstddef>

namespace engine {

class ObjectPool {
 public:
  // Blocks up to this size come from slabs; larger ones straight from the heap.
  static constexpr std::size_t kLargestPooled = 1024;
  static constexpr std::size_t kSlabBlocks = 64;

  static void* Allocate(std::size_t size);
  static void Release(void* block, std::size_t size) noexcept;

  // False when built with AddressSanitizer: every block then comes from the heap.
  static bool enabled();
  // Pooled blocks handed out and not given back on this thread (for tests).
  static std::size_t live();
};

}  // namespace engine
