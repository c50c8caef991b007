/*
 * Checks that a slot's id stops matching once its use ends, even when the same index is handed out
 * again, and that handles and subscriptions reach their owner only through a living pool that
 * still has one. Keeper plays the owner and records what a dropped Subscription reports back to
 * it.
 */
#include "engine/core/SlotPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine {
namespace {

struct Keeper {
  int unsubscribed = 0;
  SlotId last;
  void Unsubscribe(SlotId id) {
    ++unsubscribed;
    last = id;
  }
};

TEST(SlotPoolTest, AnIdGoesInvalidWhenItsUseEndsEvenAfterTheSlotIsReused) {
  Keeper keeper;
  SlotPool<std::string, Keeper> pool(keeper);
  const SlotId first = pool.Acquire();
  pool[first.index] = "first";
  EXPECT_TRUE(pool.IsValid(first));
  EXPECT_EQ(*pool.Find(first), "first");

  pool.Free(first.index);
  EXPECT_FALSE(pool.IsValid(first));
  EXPECT_EQ(pool.Find(first), nullptr);

  const SlotId second = pool.Acquire();
  EXPECT_EQ(second.index, first.index);  // reused, so steady use allocates nothing
  // The index is the same for both uses, so the generation alone tells the old id from the new
  // one.
  EXPECT_NE(second.generation, first.generation);
  EXPECT_FALSE(pool.IsValid(first));
  EXPECT_TRUE(pool.IsValid(second));
  EXPECT_FALSE(pool.IsValid(SlotId{}));
  EXPECT_FALSE(pool.IsValid(SlotId{99, 1}));
  EXPECT_EQ(pool.liveCount(), 1u);
}

TEST(SlotPoolTest, ARetiredSlotWaitsForRecycleBeforeReuse) {
  Keeper keeper;
  SlotPool<int, Keeper> pool(keeper);
  const SlotId a = pool.Acquire();
  pool.Retire(a.index);
  EXPECT_FALSE(pool.IsValid(a));
  // The retired index is held back, so this Acquire has to take another slot.
  EXPECT_NE(pool.Acquire().index, a.index);
  pool.Recycle(a.index);
  EXPECT_EQ(pool.Acquire().index, a.index);
}

TEST(SlotPoolTest, HandlesLoseTheirOwnerWhenThePoolIsDisownedOrGone) {
  Keeper keeper;
  SlotHandle<Keeper> kept;
  {
    auto pool = std::make_unique<SlotPool<int, Keeper>>(keeper);
    const SlotId id = pool->Acquire();
    kept = pool->Handle(id);
    EXPECT_EQ(kept.owner(), &keeper);
    EXPECT_EQ(kept.id(), id);
    {
      // The subscription carries the id packed into one number, and its end must give Keeper the
      // same id back.
      Subscription subscription(pool->anchor(), id.Pack());
    }
    EXPECT_EQ(keeper.unsubscribed, 1);
    EXPECT_EQ(keeper.last, id);
    pool->Disown();
    EXPECT_EQ(kept.owner(), nullptr);
  }
  EXPECT_EQ(kept.owner(), nullptr);
  EXPECT_EQ(SlotHandle<Keeper>().owner(), nullptr);
}

TEST(SlotPoolTest, PackedIdsRoundTrip) {
  const SlotId id{7, 0xfffffff0u};
  EXPECT_EQ(SlotId::Unpack(id.Pack()), id);
  EXPECT_NE(SlotId({0, 1}).Pack(), 0u);
}

}  // namespace
}  // namespace engine
