// Keeps the frames of finished coroutines for the next ones of the same size class, so
// that starting a task in a busy game costs no heap allocation once the pool is warm; a
// class that runs out after its first few frames makes a batch at once.
#pragma once

#include <cstddef>

namespace engine {

class TaskFramePool {
 public:
  // Frames up to this size are kept; larger ones go straight to the heap.
  static constexpr std::size_t kLargestKept = 2048;

  static void* Allocate(std::size_t size);
  static void Release(void* frame, std::size_t size) noexcept;

  // Frames waiting for reuse (for tests and benchmarks).
  static std::size_t kept();
};

}  // namespace engine
