// Memory blocks of one size kept by the thread that freed them for its next request of
// that size: events made, subscribed to and dropped every frame then cost no heap
// allocation once their blocks exist. `SpareAllocator` hands them to standard containers
// and shared pointers (lists of up to kPooledCount elements; longer ones use the heap).
// A request that finds no spare block lays in a batch (as many as the thread made so far,
// at least kBatch), so that a game whose subscriptions slowly reach a new high mark
// allocates in a few frames, not in every frame that needs one more block.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

template <std::size_t Size>
class SpareBlocks {
 public:
  static constexpr std::size_t kBatch = 16;

  static void* Take() {
    Lists& lists = lists_;
    if (lists.closed) return ::operator new(kBytes);
    if (!lists.head) LayIn(lists);
    --lists.spare;
    return std::exchange(lists.head, lists.head->next);
  }

  static void Give(void* block) noexcept {
    if (!block) return;
    Lists& lists = lists_;
    if (lists.closed) {
      ::operator delete(block);
      return;
    }
    Push(lists, block);
  }

  // Blocks waiting for a request (for tests).
  static std::size_t spare() { return lists_.spare; }

 private:
  struct Link {
    Link* next;
  };
  static constexpr std::size_t kBytes = Size < sizeof(Link) ? sizeof(Link) : Size;

  struct Lists {
    Link* head = nullptr;
    std::size_t spare = 0, made = 0;
    bool closed = false;  // the thread is ending: blocks given back from now on are freed
    ~Lists() {
      closed = true;
      while (head) ::operator delete(std::exchange(head, head->next));
    }
  };
  static void Push(Lists& lists, void* block) noexcept {
    auto* link = static_cast<Link*>(block);
    link->next = lists.head;
    lists.head = link;
    ++lists.spare;
  }

  // Each block on its own, so that a block given back after the thread's lists are gone
  // can still be freed alone.
  static void LayIn(Lists& lists) {
    const std::size_t count = lists.made > kBatch ? lists.made : kBatch;
    for (std::size_t i = 0; i < count; ++i) Push(lists, ::operator new(kBytes));
    lists.made += count;
  }

  static inline thread_local Lists lists_;
};

template <typename T>
class SpareAllocator {
 public:
  using value_type = T;
  static constexpr std::size_t kPooledCount = 8;

  SpareAllocator() = default;
  template <typename U>
  SpareAllocator(const SpareAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    switch (Rounded(n)) {
      case 1: return static_cast<T*>(SpareBlocks<sizeof(T)>::Take());
      case 2: return static_cast<T*>(SpareBlocks<sizeof(T) * 2>::Take());
      case 4: return static_cast<T*>(SpareBlocks<sizeof(T) * 4>::Take());
      case 8: return static_cast<T*>(SpareBlocks<sizeof(T) * 8>::Take());
      default: return std::allocator<T>().allocate(n);
    }
  }

  void deallocate(T* p, std::size_t n) noexcept {
    switch (Rounded(n)) {
      case 1: SpareBlocks<sizeof(T)>::Give(p); break;
      case 2: SpareBlocks<sizeof(T) * 2>::Give(p); break;
      case 4: SpareBlocks<sizeof(T) * 4>::Give(p); break;
      case 8: SpareBlocks<sizeof(T) * 8>::Give(p); break;
      default: std::allocator<T>().deallocate(p, n); break;
    }
  }

  template <typename U>
  bool operator==(const SpareAllocator<U>&) const noexcept {
    return true;
  }

 private:
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "spare blocks have the default alignment");
  static std::size_t Rounded(std::size_t n) {
    if (n > kPooledCount) return 0;
    std::size_t c = 1;
    while (c < n) c *= 2;
    return c;
  }
};

}  // namespace engine
