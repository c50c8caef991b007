#include "engine/core/ObjectPool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BISTRO_OBJECT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BISTRO_OBJECT_POOL_OFF 1
#endif
#endif

namespace engine {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = ObjectPool::kLargestPooled / kGrain;
constexpr std::align_val_t kSlabAlignment{64};  // a cache line

struct FreeBlock {
  FreeBlock* next;
};

// Per thread, so that objects made off the frame loop (a test's own thread) never share a
// list with it. Plain data, never torn down: an object destroyed late in the program's exit
// still has a list to go back to. The slabs stay until the process ends.
struct Lists {
  std::array<FreeBlock*, kClasses> heads;
  // The rest of the newest slab of each class, not handed out yet: new blocks are cut from
  // it in address order, so objects made one after another lie one after another.
  std::array<char*, kClasses> fresh;
  std::array<char*, kClasses> freshEnd;
  std::size_t live;
};

constinit thread_local Lists t_lists{};

constexpr std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
#ifdef BISTRO_OBJECT_POOL_OFF
  return ::operator new(size);
#else
  if (size == 0 || size > kLargestPooled) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  Lists& lists = t_lists;
  ++lists.live;
  if (FreeBlock* block = lists.heads[c]) {
    lists.heads[c] = block->next;
    return block;
  }
  const std::size_t blockSize = (c + 1) * kGrain;
  if (lists.fresh[c] == lists.freshEnd[c]) {
    lists.fresh[c] = static_cast<char*>(::operator new(blockSize * kSlabBlocks, kSlabAlignment));
    lists.freshEnd[c] = lists.fresh[c] + blockSize * kSlabBlocks;
  }
  void* block = lists.fresh[c];
  lists.fresh[c] += blockSize;
  return block;
#endif
}

void ObjectPool::Release(void* block, std::size_t size) noexcept {
  if (!block) return;
#ifdef BISTRO_OBJECT_POOL_OFF
  ::operator delete(block, size);
#else
  if (size == 0 || size > kLargestPooled) {
    ::operator delete(block, size);
    return;
  }
  Lists& lists = t_lists;
  --lists.live;
  auto* freed = static_cast<FreeBlock*>(block);
  const std::size_t c = ClassOf(size);
  freed->next = lists.heads[c];
  lists.heads[c] = freed;
#endif
}

bool ObjectPool::enabled() {
#ifdef BISTRO_OBJECT_POOL_OFF
  return false;
#else
  return true;
#endif
}

std::size_t ObjectPool::live() { return t_lists.live; }

}  // namespace engine
