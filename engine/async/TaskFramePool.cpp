#include "engine/async/TaskFramePool.h"

#include <array>
#include <new>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = TaskFramePool::kLargestKept / kGrain;

// A kept frame's first bytes link it to the next one of its class.
struct FreeFrame {
  FreeFrame* next;
};

// Per thread, so that a coroutine made off the frame loop (a test's own thread) never
// shares a list with it; the frame loop itself is one thread.
struct Lists {
  std::array<FreeFrame*, kClasses> heads{};
  std::array<std::size_t, kClasses> made{};
  std::size_t kept = 0;
  bool closed = false;  // the thread is ending: frames released from now on are freed
  ~Lists() {
    closed = true;
    for (FreeFrame*& head : heads)
      while (head) ::operator delete(std::exchange(head, head->next));
  }
};

thread_local Lists t_lists;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

// A class that has made kFewFrames one by one makes as many again each time it runs out,
// so that a game whose tasks slowly reach a new high mark meets the heap in a few frames
// only; the extra frames wait on the class's list.
constexpr std::size_t kFewFrames = 4;

void LayIn(std::size_t c) {
  const std::size_t count = t_lists.made[c] < kFewFrames ? 1 : t_lists.made[c];
  for (std::size_t i = 0; i < count; ++i) {
    auto* frame = static_cast<FreeFrame*>(::operator new((c + 1) * kGrain));
    frame->next = t_lists.heads[c];
    t_lists.heads[c] = frame;
  }
  t_lists.made[c] += count;
  t_lists.kept += count;
}

}  // namespace

void* TaskFramePool::Allocate(std::size_t size) {
  if (size == 0 || size > kLargestKept || t_lists.closed) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  if (!t_lists.heads[c]) LayIn(c);
  FreeFrame* frame = t_lists.heads[c];
  t_lists.heads[c] = frame->next;
  --t_lists.kept;
  return frame;
}

void TaskFramePool::Release(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (size == 0 || size > kLargestKept || t_lists.closed) {
    ::operator delete(frame);
    return;
  }
  const std::size_t c = ClassOf(size);
  auto* kept = static_cast<FreeFrame*>(frame);
  kept->next = t_lists.heads[c];
  t_lists.heads[c] = kept;
  ++t_lists.kept;
}

std::size_t TaskFramePool::kept() { return t_lists.kept; }

}  // namespace engine
