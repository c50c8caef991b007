#include "foundation/json/JsonArena.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace foundation {
namespace {

constexpr std::size_t MinBlock = 1024;
constexpr std::size_t MaxBlock = 4 * 1024 * 1024;

}  // namespace

JsonArena* JsonArena::Create(std::size_t sizeHint) {
  auto* arena = new JsonArena();
  // A parsed tree takes a few times its text; start near that and grow by doubling.
  arena->_nextBlockSize = std::clamp(sizeHint * 2, MinBlock, MaxBlock);
  return arena;
}

void* JsonArena::AllocateSlow(std::size_t size, std::size_t alignment) {
  const std::size_t header = (sizeof(Block) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
  std::size_t blockSize = std::max(_nextBlockSize, size + alignment + header);
  auto* raw = static_cast<char*>(::operator new(blockSize));
  auto* block = reinterpret_cast<Block*>(raw);
  block->next = _blocks;
  block->size = blockSize;
  _blocks = block;
  _cursor = raw + header;
  _end = raw + blockSize;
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
    ::operator delete(static_cast<void*>(block));
    block = next;
  }
  delete this;
}

}  // namespace foundation
