/*
 * Runs behaviour trees as components inside a world stepped frame by frame, and compares the lines
 * that their probes write to a shared journal. Each test attaches a runner to an object, advances
 * the loop and then reads the journal. The probes hold references to the journal and to their
 * result variable, so both must outlive the last update.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BehaviorProbes.h"
#include "engine/ai/BehaviorTreeBuilder.h"
#include "engine/ai/BehaviorTreeRunner.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

using testing_ai::Journal;
using testing_ai::Probe;
using Lines = std::vector<std::string>;

class BehaviorTreeRunnerTest : public ::testing::Test {
 protected:
  // Declared before the world so that it is destroyed after it: a probe still running at teardown
  // may yet write its end line here.
  Journal journal;
  World world;
  FixedStepDriver loop{world};
};

TEST_F(BehaviorTreeRunnerTest, LoadsBeforeTheFirstFrameThenTicksOncePerFrame) {
  const TaskStatus running = TaskStatus::Running;
  auto owned = std::make_unique<Probe>("walk", journal, running);
  // Taken before the builder receives ownership; it stays valid only while the tree lives in the
  // world.
  Probe* probe = owned.get();
  GameObject& go = world.CreateObject("customer");
  go.AddComponent<BehaviorTreeRunner>(BehaviorTreeBuilder().Add(std::move(owned)).Build());
  EXPECT_TRUE(journal.lines.empty()) << "nothing runs before the first frame";
  loop.RunFrames(5);
  EXPECT_EQ(journal.lines, (Lines{"walk:load@customer", "walk:start"}));
  EXPECT_EQ(probe->updates, 5);
}

TEST_F(BehaviorTreeRunnerTest, DestroyingTheObjectRunsTheEndStepOfTheRunningTask) {
  const TaskStatus running = TaskStatus::Running;
  GameObject& go = world.CreateObject("customer");
  go.AddComponent<BehaviorTreeRunner>(
      BehaviorTreeBuilder().Sequence().Action<Probe>("leave", journal, running).End().Build());
  loop.RunFrames(2);
  go.Destroy();
  loop.RunFrames(1);
  // A task ended while running finds its status Inactive in its end step, which the probe notes as
  // an abort, not an end.
  EXPECT_EQ(journal.lines.back(), "leave:abort");
}

TEST_F(BehaviorTreeRunnerTest, AFinishedTreeRestsUnlessItRestarts) {
  const TaskStatus done = TaskStatus::Success;
  for (bool restart : {false, true}) {
    journal.lines.clear();
    GameObject& go = world.CreateObject("npc");
    auto& runner = go.AddComponent<BehaviorTreeRunner>(BehaviorTreeBuilder().Action<Probe>("once", journal, done).Build());
    runner.restartWhenComplete = restart;
    loop.RunFrames(3);
    // The probe succeeds on its first update, so a restarting tree starts it once per frame, three
    // times in three frames, and a resting tree only once.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "once:start"), restart ? 3 : 1);
    go.Destroy();
    // Lets the destruction take effect before the next round clears the journal, so this object
    // adds no lines to the next count.
    loop.RunFrames(1);
  }
}

TEST_F(BehaviorTreeRunnerTest, ReplacingTheTreeAbortsTheOldOneAndLoadsTheNewOne) {
  const TaskStatus running = TaskStatus::Running;
  GameObject& go = world.CreateObject("npc");
  auto& runner = go.AddComponent<BehaviorTreeRunner>(BehaviorTreeBuilder().Action<Probe>("old", journal, running).Build());
  loop.RunFrames(1);
  runner.SetTree(BehaviorTreeBuilder().Action<Probe>("new", journal, running).Build());
  loop.RunFrames(1);
  // The order matters: the old task is aborted before the new tree loads, so the two never
  // overlap.
  EXPECT_EQ(journal.lines, (Lines{"old:load@npc", "old:start", "old:abort", "new:load@npc", "new:start"}));
}

}  // namespace
}  // namespace engine
