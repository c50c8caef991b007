#include "engine/core/RingQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

std::vector<int> Drain(RingQueue<int>& queue) {
  std::vector<int> out;
  while (!queue.empty()) {
    out.push_back(queue.Front());
    queue.PopFront();
  }
  return out;
}

// The ring wraps and grows while values wait in it, and they still come out in order.
TEST(RingQueueTest, ValuesComeOutInTheirOrderAcrossWrapsAndGrowth) {
  RingQueue<int> queue;
  int next = 0, expected = 0;
  for (int round = 0; round < 5; ++round) {
    for (int i = 0; i < 3 + 4 * round; ++i) queue.PushBack(next++);  // longer lines each round
    for (int i = 0; i < 2; ++i, ++expected) {
      ASSERT_EQ(queue.Front(), expected);
      queue.PopFront();
    }
  }
  const std::vector<int> rest = Drain(queue);
  ASSERT_EQ(rest.size(), static_cast<std::size_t>(next - expected));
  for (const int value : rest) EXPECT_EQ(value, expected++);
}

// A queue whose line never grows past what it has held takes no new room however long it runs.
TEST(RingQueueTest, ALineWithinItsLongestKeepsItsRoom) {
  RingQueue<int> queue;
  for (int i = 0; i < 5; ++i) queue.PushBack(i);
  const std::size_t room = queue.capacity();
  for (int i = 0; i < 1000; ++i) {
    queue.PopFront();
    queue.PushBack(i);
  }
  EXPECT_EQ(queue.capacity(), room);
  EXPECT_EQ(queue.size(), 5u);
}

TEST(RingQueueTest, EraseIfKeepsTheOthersInOrderAndLetsTheRemovedGo) {
  RingQueue<std::shared_ptr<int>> queue;
  // Six in and out first, so that the line below runs past the end of the ring.
  for (int i = 0; i < 6; ++i) queue.PushBack(nullptr);
  for (int i = 0; i < 6; ++i) queue.PopFront();
  std::vector<std::weak_ptr<int>> watched;
  for (int i = 0; i < 7; ++i) {
    auto value = std::make_shared<int>(i);
    watched.push_back(value);
    queue.PushBack(std::move(value));
  }
  ASSERT_EQ(queue.capacity(), RingQueue<int>::kFirstCapacity);  // wrapped, not regrown
  queue.EraseIf([](const std::shared_ptr<int>& v) { return *v % 3 == 0; });
  EXPECT_FALSE(queue.AnyOf([](const std::shared_ptr<int>& v) { return *v % 3 == 0; }));
  EXPECT_TRUE(queue.AnyOf([](const std::shared_ptr<int>& v) { return *v == 4; }));
  EXPECT_TRUE(watched[0].expired() && watched[3].expired() && watched[6].expired());
  std::vector<int> left;
  while (!queue.empty()) {
    left.push_back(*queue.Front());
    queue.PopFront();
  }
  EXPECT_EQ(left, (std::vector<int>{1, 2, 4, 5}));
  for (const auto& value : watched) EXPECT_TRUE(value.expired());  // a popped slot holds nothing
}

}  // namespace
}  // namespace engine
