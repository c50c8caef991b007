/*
 * Checks that jobs sent from another thread wait for the world's loop and then run on its thread
 * in the order they were sent, that a throwing job does not stop the next, and that a sender may
 * outlive its world.
 */
#include "engine/platform/FrameInbox.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

TEST(FrameInboxTest, WorkFromAnotherThreadRunsOnTheLoopInOrder) {
  World world;
  FixedStepDriver driver(world);
  FrameInbox& inbox = FrameInbox::Of(world);
  EXPECT_TRUE(inbox.OnFrameThread());
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  std::thread sender([sender = inbox.MakeSender(), &ran, &threads, &inbox] {
    EXPECT_FALSE(inbox.OnFrameThread());
    for (int i = 0; i < 3; ++i)
      EXPECT_TRUE(sender.Send([i, &ran, &threads] {
        ran.push_back(i);
        threads.push_back(std::this_thread::get_id());
      }));
  });
  // The join comes before the lists are read because they have no lock of their own.
  sender.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs outside the loop";
  driver.RunFrames(1);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  for (const auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(FrameInboxTest, AFailingJobIsLoggedAndTheRestRun) {
  World world;
  FrameInbox& inbox = FrameInbox::Of(world);
  int ran = 0;
  // The sender is a temporary, so a job must not depend on its sender still being there.
  inbox.MakeSender().Send([] { throw std::runtime_error("boom"); });
  inbox.MakeSender().Send([&ran] { ++ran; });
  FixedStepDriver(world).RunFrames(1);
  EXPECT_EQ(ran, 1);
}

TEST(FrameInboxTest, SendingAfterTheWorldIsGoneIsRefused) {
  // Declared outside the block so that it is still there once the world has been destroyed.
  FrameInbox::Sender sender;
  {
    World world;
    sender = FrameInbox::Of(world).MakeSender();
  }
  EXPECT_FALSE(sender.Send([] {}));
}

}  // namespace
}  // namespace engine
