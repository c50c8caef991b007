#include "foundation/json/JsonArena.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace foundation {
namespace {

constexpr std::size_t MinBlock = 4096;
constexpr std::size_t MaxBlock = 1024 * 1024;
constexpr std::size_t Header = (sizeof(void*) * 2 + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

// Blocks of documents that are gone, kept for the next parse on this thread: a parse
// then writes into memory that is already mapped. At most CacheLimit bytes are kept.
// Plain data on purpose: it needs no destruction, so a document freed late at exit
// still finds it intact.
struct BlockCache {
  static constexpr std::size_t CacheLimit = 8 * 1024 * 1024;
  struct Entry {
    Entry* next;
    std::size_t size;
  };
  Entry* head = nullptr;
  std::size_t bytes = 0;

  // A cached block of at least size bytes, or null.
  void* Take(std::size_t size, std::size_t& actual) {
    for (Entry** link = &head; *link; link = &(*link)->next) {
      Entry* entry = *link;
      if (entry->size >= size) {
        *link = entry->next;
        bytes -= entry->size;
        actual = entry->size;
        return entry;
      }
    }
    return nullptr;
  }
  void Give(void* block, std::size_t size) {
    if (bytes + size > CacheLimit) {
      ::operator delete(block);
      return;
    }
    auto* entry = static_cast<Entry*>(block);
    entry->next = head;
    entry->size = size;
    head = entry;
    bytes += size;
  }
};

thread_local BlockCache Cache;

}  // namespace

JsonArena* JsonArena::Create(std::size_t sizeHint) {
  auto* arena = new JsonArena();
  // A parsed tree takes a few times its text; start near that and grow by doubling.
  arena->_nextBlockSize = std::clamp(sizeHint * 2, MinBlock, MaxBlock);
  return arena;
}

void* JsonArena::AllocateSlow(std::size_t size, std::size_t alignment) {
  std::size_t blockSize = std::max(_nextBlockSize, size + alignment + Header);
  std::size_t actual = 0;
  auto* raw = static_cast<char*>(Cache.Take(blockSize, actual));
  if (raw == nullptr) {
    raw = static_cast<char*>(::operator new(blockSize));
    actual = blockSize;
  }
  auto* block = reinterpret_cast<Block*>(raw);
  block->next = _blocks;
  block->size = actual;
  _blocks = block;
  _cursor = raw + Header;
  _end = raw + actual;
  _nextBlockSize = std::min(_nextBlockSize * 2, MaxBlock);
  return Allocate(size, alignment);
}

std::string_view JsonArena::CopyText(std::string_view text) {
  if (text.empty()) return {};
  auto* copy = static_cast<char*>(Allocate(text.size(), 1));
  std::memcpy(copy, text.data(), text.size());
  return {copy, text.size()};
}

void JsonArena::Destroy() {
  for (Block* block = _blocks; block != nullptr;) {
    Block* next = block->next;
    Cache.Give(block, block->size);
    block = next;
  }
  delete this;
}

}  // namespace foundation
