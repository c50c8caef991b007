/*
 * Checks that the pool hands freed blocks out again for the same size, first through objects and
 * components of a world and then by direct calls. Both tests compare live() with its value at
 * their start, since the count is shared and need not begin at zero.
 */
#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Marker : Component {
  int value = 7;
};

TEST(ObjectPoolTest, ADestroyedObjectGivesItsBlocksBackForTheNextOfItsSize) {
  if (!ObjectPool::enabled()) GTEST_SKIP() << "the heap serves every block under AddressSanitizer";
  World world;
  const std::size_t before = ObjectPool::live();
  GameObject& first = world.CreateObject("first");
  Marker* firstMarker = &first.AddComponent<Marker>();
  // One block for the object and one for its component.
  EXPECT_EQ(ObjectPool::live(), before + 2);

  first.Destroy();
  // Destroy only marks the object; the step frees it and returns both blocks.
  world.Step(0.1f);
  EXPECT_EQ(ObjectPool::live(), before);

  GameObject& second = world.CreateObject("second");
  Marker& secondMarker = second.AddComponent<Marker>();
  // firstMarker points to a destroyed component by now, so only its address may be used.
  EXPECT_EQ(&secondMarker, firstMarker);  // the freed block, not a new one
  EXPECT_EQ(secondMarker.value, 7);
  EXPECT_EQ(&secondMarker.gameObject(), &second);
}

TEST(ObjectPoolTest, BlocksOfASizeAreCutOneAfterAnotherAndLargeOnesComeFromTheHeap) {
  if (!ObjectPool::enabled()) GTEST_SKIP() << "the heap serves every block under AddressSanitizer";
  constexpr std::size_t kSize = 1000;  // a size no engine class has: a class of blocks of its own
  const std::size_t before = ObjectPool::live();
  std::vector<void*> blocks;
  for (std::size_t i = 0; i < ObjectPool::kSlabBlocks; ++i) blocks.push_back(ObjectPool::Allocate(kSize));
  for (std::size_t i = 1; i < blocks.size(); ++i)
    EXPECT_GE(reinterpret_cast<std::uintptr_t>(blocks[i]) - reinterpret_cast<std::uintptr_t>(blocks[i - 1]), kSize);
  EXPECT_EQ(ObjectPool::live(), before + blocks.size());

  void* large = ObjectPool::Allocate(ObjectPool::kLargestPooled + 1);
  // Blocks above the largest pooled size do not count as live.
  EXPECT_EQ(ObjectPool::live(), before + blocks.size());
  ObjectPool::Release(large, ObjectPool::kLargestPooled + 1);

  ObjectPool::Release(blocks[3], kSize);
  ObjectPool::Release(blocks[5], kSize);
  EXPECT_EQ(ObjectPool::Allocate(kSize), blocks[5]);  // the last given back goes out first
  EXPECT_EQ(ObjectPool::Allocate(kSize), blocks[3]);
  // Blocks 3 and 5 were taken out again just above, so each pointer here is given back exactly
  // once.
  for (void* block : blocks) ObjectPool::Release(block, kSize);
  EXPECT_EQ(ObjectPool::live(), before);
}

}  // namespace
}  // namespace engine
