#include "engine/event/SpareBlocks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/event/Event.h"

namespace engine {
namespace {

struct Block {
  double values[5];
};

TEST(SpareBlocksTest, AFreedBlockIsTheNextOneOfItsSize) {
  SpareAllocator<Block> spare;
  for (const std::size_t n : {1u, 2u, 3u, 8u}) {
    Block* first = spare.allocate(n);
    spare.deallocate(first, n);
    Block* again = spare.allocate(n);
    EXPECT_EQ(again, first) << n << " blocks";
    spare.deallocate(again, n);
  }
  // Longer lists come from the heap and go back to it.
  Block* many = spare.allocate(9);
  spare.deallocate(many, 9);
}

// A request that finds no spare block lays in a batch, larger as the thread makes more, so
// a slowly rising count of blocks in use meets the heap in a few requests only.
TEST(SpareBlocksTest, ARequestWithNoSpareBlockLaysInABatch) {
  using Blocks = SpareBlocks<328>;  // a size no other test here uses
  std::vector<void*> taken;
  int layIns = 0;
  for (int i = 0; i < 400; ++i) {
    layIns += Blocks::spare() == 0 ? 1 : 0;
    taken.push_back(Blocks::Take());
  }
  EXPECT_LE(layIns, 6);  // 16, 16, 32, 64, 128 and 256
  const std::size_t spare = Blocks::spare();
  for (void* block : taken) Blocks::Give(block);
  EXPECT_EQ(Blocks::spare(), spare + taken.size());
}

// Events made and dropped in turn reuse one another's blocks and lose no handler.
TEST(SpareBlocksTest, EventsMadeAndDroppedInTurnKeepTheirHandlers) {
  for (int round = 0; round < 3; ++round) {
    Event<int> event;
    std::vector<Subscription> held;
    int calls = 0;
    for (int i = 0; i < 6; ++i) held.push_back(event.Subscribe([&calls](int n) { calls += n; }));
    event.Invoke(1);
    EXPECT_EQ(calls, 6);
    held.clear();
    EXPECT_EQ(event.ListenerCount(), 0u);
  }
}

}  // namespace
}  // namespace engine
