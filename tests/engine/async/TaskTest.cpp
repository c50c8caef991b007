/*
 * Runs coroutines as tasks on a world's frame loop and checks when their waits end, how errors and
 * cancelling reach them, and that they end with their owner. StartTask ties a task to a component
 * or an object and runs it up to its first wait; from then on the frames of the driver resume it.
 * Many bodies write to a journal passed by reference, so the order of steps and the end of locals
 * can be compared as text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/DelayRealtime.h"
#include "engine/async/NextFrame.h"
#include "engine/async/Task.h"
#include "engine/async/TaskFramePool.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/WaitForUpdate.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

// An empty component, there to own tasks.
class Host : public Component {};

// Calls its action when it goes out of scope: a coroutine local that shows the frame died.
struct OnScopeExit {
  // Build the guard in place: a copy would run the action a second time. The action must not
  // throw, since an exception leaving a destructor ends the program.
  std::function<void()> action;
  ~OnScopeExit() { action(); }
};

using Journal = std::vector<std::string>;

class TaskTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still ends tasks
  World world;
  FixedStepDriver loop{world, 0.1f};
  GameObject& object = world.CreateObject("cook");
  Host& host = object.AddComponent<Host>();

  std::uint64_t frame() const { return world.time().frameCount(); }
};

// Takes a function instead of a ready task, so that a table row can make its wait afresh. The
// journal and the world are held by reference across the wait and must outlive the task.
Task RecordFrameAfter(Journal& journal, World& world, Task (*wait)()) {
  co_await wait();
  journal.push_back("resumed at " + std::to_string(world.time().frameCount()));
}

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitThenOnTheFrameLoop) {
  // The lambda captures nothing and gets what it needs as parameters: these are kept in the
  // coroutine's frame, while captures stay in the lambda object and would dangle if it went first.
  auto body = [](Journal& j) -> Task {
    j.push_back("begin");
    co_await NextFrame();
    j.push_back("after a frame");
  };
  StartTask(host, body(journal));
  EXPECT_EQ(journal, Journal{"begin"});
  loop.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"begin", "after a frame"}));
  EXPECT_EQ(TaskScheduler::Of(world).runningCount(), 0u);
}

Task WaitNextFrame() { co_await NextFrame(); }
Task WaitForOneUpdate() { co_await WaitForUpdate(); }
Task WaitNothing() { co_await Delay(0); }
Task WaitNegative() { co_await Delay(-3); }
Task Wait300ms() { co_await Delay(0.3); }
Task Wait250ms() { co_await Delay(0.25); }
Task WaitOneSecond() { co_await Delay(1.0); }
// A float like the frame length it is tested with, so both carry the same rounding and a single
// frame has to be enough.
Task Wait700msFloat() { co_await Delay(0.7f); }
Task Wait200ms() { co_await Delay(0.2); }
Task Wait200msReal() { co_await DelayRealtime(0.2); }
Task Wait500msReal() { co_await DelayRealtime(0.5); }

struct WaitCase {
  const char* name;
  float frameSeconds;
  Task (*wait)();
  int resumeFrame;
};

TEST_F(TaskTest, EachWaitEndsInTheFirstFrameThatReachesIt) {
  // A delay ends in the first frame whose summed time reaches it: 0.25 s at 0.1 s frames passes
  // 0.1 and 0.2 and ends at 0.3, in frame 3. The 0.3 s and 1 s rows also show that rounding in the
  // sum costs no extra frame.
  const std::vector<WaitCase> cases = {
      {"next frame", 0.1f, WaitNextFrame, 1},
      {"one-frame wait object", 0.1f, WaitForOneUpdate, 1},
      {"zero delay waits a frame", 0.1f, WaitNothing, 1},
      {"negative delay waits a frame", 0.1f, WaitNegative, 1},
      {"0.3 s at 0.1 s frames", 0.1f, Wait300ms, 3},
      {"0.25 s at 0.1 s frames", 0.1f, Wait250ms, 3},
      {"1 s at 60 frames a second", 1.0f / 60, WaitOneSecond, 60},
      {"0.7 s at 0.7 s frames", 0.7f, Wait700msFloat, 1},
      {"real-time delay", 0.1f, Wait500msReal, 5},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    GameObject& o = w.CreateObject("o");
    Journal j;
    StartTask(o, RecordFrameAfter(j, w, c.wait));
    // Stops one frame short to show that the wait has not ended early, then runs the deciding
    // frame. The second driver carries on the count because the frame number belongs to the world;
    // a row that resumes in frame 1 runs no frames here.
    FixedStepDriver(w, c.frameSeconds).RunFrames(static_cast<std::uint64_t>(c.resumeFrame - 1));
    EXPECT_TRUE(j.empty());
    FixedStepDriver(w, c.frameSeconds).RunFrames(1);
    EXPECT_EQ(j, Journal{"resumed at " + std::to_string(c.resumeFrame)});
  }
}

TEST_F(TaskTest, TimeScaleZeroHoldsDelayButNotDelayRealtime) {
  world.time().SetTimeScale(0);
  StartTask(host, RecordFrameAfter(journal, world, Wait200ms));
  StartTask(host, RecordFrameAfter(journal, world, Wait200msReal));
  // Game time stands still at scale 0 while real time gains 0.1 s a frame, so the real 0.2 s are
  // over in frame 2 and the other delay is still waiting after frame 50.
  loop.RunFrames(50);
  EXPECT_EQ(journal, Journal{"resumed at 2"});
  // At scale 2 one frame of 0.1 s counts as 0.2 s of game time, which is the whole delay, so it
  // ends in frame 51.
  world.time().SetTimeScale(2);
  loop.RunFrames(1);
  EXPECT_EQ(journal, (Journal{"resumed at 2", "resumed at 51"}));
}

TEST_F(TaskTest, WaitUntilTestsOncePerFrameAndGoesOnInTheFrameItHolds) {
  int tests = 0;
  bool open = false;
  auto body = [](int& count, bool& flag, Journal& j, World& w) -> Task {
    // Capturing by reference works here because the names are the coroutine's parameters, which
    // live in its frame for as long as it waits.
    co_await WaitUntil([&] {
      ++count;
      return flag;
    });
    j.push_back("through at " + std::to_string(w.time().frameCount()));
  };
  StartTask(host, body(tests, open, journal, world));
  EXPECT_EQ(tests, 1);  // tested when the wait begins
  loop.RunFrames(4);
  // One test when the wait began and one in each of the four frames.
  EXPECT_EQ(tests, 5);
  open = true;  // as a component's Update of frame 5 would
  loop.RunFrames(1);
  EXPECT_EQ(tests, 6);
  EXPECT_EQ(journal, Journal{"through at 5"});
  // Once the condition has held, the predicate is not called again.
  loop.RunFrames(3);
  EXPECT_EQ(tests, 6);
}

TEST_F(TaskTest, WaitUntilThatAlreadyHoldsDoesNotWait) {
  auto body = [](Journal& j) -> Task {
    co_await WaitUntil([] { return true; });
    j.push_back("through");
  };
  StartTask(host, body(journal));
  // No frame has run yet, so the whole body must have finished inside StartTask.
  EXPECT_EQ(journal, Journal{"through"});
}

Task Step(Journal& j) {
  j.push_back("step begins");
  co_await Delay(0.2);
  j.push_back("step ends");
}

TEST_F(TaskTest, AnAwaitedTaskRunsAsAStepOfItsCaller) {
  auto body = [](Journal& j) -> Task {
    j.push_back("caller begins");
    co_await Step(j);
    j.push_back("caller goes on");
    co_await Step(j);
    j.push_back("caller ends");
  };
  StartTask(host, body(journal));
  EXPECT_EQ(journal, (Journal{"caller begins", "step begins"}));
  // A step waits 0.2 s, two frames. In the second of them the step ends, the caller goes on and
  // the next step begins, with no frame lost between them.
  loop.RunFrames(2);
  EXPECT_EQ(journal, (Journal{"caller begins", "step begins", "step ends", "caller goes on", "step begins"}));
  loop.RunFrames(2);
  EXPECT_EQ(journal.back(), "caller ends");
}

TEST_F(TaskTest, AnErrorEndsOnlyItsTaskWithALogLine) {
  LogCapture log;
  int ticks = 0;
  auto failing = []() -> Task {
    // Waiting first makes the error rise from the frame loop and not from within StartTask.
    co_await NextFrame();
    throw std::runtime_error("the stove is cold");
  };
  auto ticking = [](int& count) -> Task {
    for (;;) {
      ++count;
      co_await NextFrame();
    }
  };
  TaskHandle bad = StartTask(host, failing());
  StartTask(host, ticking(ticks));
  loop.RunFrames(3);
  EXPECT_FALSE(bad.IsRunning());
  // One tick at the start and one in each of three frames: the failure in frame 1 did not hold up
  // the other task.
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(log.Contains("a task of \"cook\" failed: the stove is cold"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(TaskTest, AnErrorInAStepOrAPredicateReachesTheCaller) {
  auto throwingStep = []() -> Task {
    co_await NextFrame();
    throw std::runtime_error("no plate");
  };
  auto body = [](Journal& j, auto makeStep) -> Task {
    try {
      co_await makeStep();
    } catch (const std::exception& e) {
      j.push_back(std::string("step: ") + e.what());
    }
    try {
      // The count lives in the lambda itself, hence mutable. The step fails in frame 1 and the
      // first test follows at once; the second comes in frame 2 and the third, which throws, in
      // frame 3.
      co_await WaitUntil([n = 0]() mutable {
        if (++n == 3) throw std::runtime_error("no seat");
        return false;
      });
    } catch (const std::exception& e) {
      j.push_back(std::string("predicate: ") + e.what());
    }
  };
  StartTask(host, body(journal, throwingStep));
  loop.RunFrames(5);
  EXPECT_EQ(journal, (Journal{"step: no plate", "predicate: no seat"}));
}

Task Guarded(Journal& j, const char* name) {
  OnScopeExit guard{[&j, name] { j.push_back(std::string(name) + " locals gone"); }};
  // The loop has no end of its own, so the guard can only run when the task is ended from outside.
  for (;;) co_await Delay(0.1);
}

// Two nested frames, each with a guard, show in which order a caller and its step are taken down.
Task GuardedWithStep(Journal& j) {
  OnScopeExit guard{[&j] { j.push_back("caller locals gone"); }};
  co_await Guarded(j, "step");
}

TEST_F(TaskTest, EndsWhenItsOwnerIsDestroyedWithItsLocals) {
  struct OwnerCase {
    const char* name;
    std::function<void(World&, GameObject&, Host&)> destroy;
  };
  const std::vector<OwnerCase> cases = {
      {"component destroyed", [](World&, GameObject&, Host& h) { h.Destroy(); }},
      {"its object destroyed", [](World&, GameObject& o, Host&) { o.Destroy(); }},
      {"its parent destroyed", [](World&, GameObject& o, Host&) { o.parent()->Destroy(); }},
      {"scene loaded", [](World& w, GameObject&, Host&) { w.Post([&w] { w.LoadScene("next"); }); }},
  };
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Journal j;
    World w;
    w.RegisterScene("next", [](World&) {});
    FixedStepDriver frames(w, 0.1f);
    GameObject& o = w.CreateObject("parent").AddChild("child");
    Host& h = o.AddComponent<Host>();
    TaskHandle task = StartTask(h, GuardedWithStep(j));
    frames.RunFrames(2);
    c.destroy(w, o, h);
    // None of the four ways ends the task on the spot: it is still running until one more frame
    // has run. Then the step's locals go before those of the caller that awaits it.
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(task.IsRunning());
    frames.RunFrames(1);
    EXPECT_EQ(j, (Journal{"step locals gone", "caller locals gone"}));
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(TaskScheduler::Of(w).runningCount(), 0u);
  }
}

TEST_F(TaskTest, CancelEndsTheTaskAtOnceAndTwiceIsHarmless) {
  TaskHandle task = StartTask(object, Guarded(journal, "loop"));
  loop.RunFrames(1);
  task.Cancel();
  // No frame has run since Cancel, so the locals were destroyed within the call.
  EXPECT_EQ(journal, Journal{"loop locals gone"});
  EXPECT_FALSE(task.IsRunning());
  task.Cancel();
  // A handle that never had a task can be cancelled as well, and nothing happens.
  TaskHandle().Cancel();
  loop.RunFrames(2);
  EXPECT_EQ(journal.size(), 1u);
}

// A cancelled task's delay is dropped only once it is over: by then its place may hold a
// new task, which must not be resumed by the old wait.
TEST_F(TaskTest, ACancelledDelayNeverResumesTheTaskThatTookItsPlace) {
  auto body = [](Journal& j, World& w, const char* name, double seconds) -> Task {
    co_await Delay(seconds);
    j.push_back(std::string(name) + " at " + std::to_string(w.time().frameCount()));
  };
  const std::uint64_t start = frame();
  TaskHandle cancelled = StartTask(host, body(journal, world, "cancelled", 0.3));
  cancelled.Cancel();
  StartTask(host, body(journal, world, "late", 0.6));
  // The old wait runs out in frame 3 and the new one in frame 6. If the old one resumed the new
  // task, the journal would say "late at 3" from a start at frame 0.
  loop.RunFrames(8);
  EXPECT_EQ(journal, Journal{"late at " + std::to_string(start + 6)});
}

TEST_F(TaskTest, ATaskThatCancelsItselfEndsAtItsNextWait) {
  TaskHandle self;
  auto body = [](TaskHandle& me, Journal& j) -> Task {
    OnScopeExit guard{[&j] { j.push_back("gone"); }};
    // This wait is needed: the handle is assigned only after StartTask returns, so before the
    // first wait it would still be empty and Cancel would do nothing.
    co_await NextFrame();
    // A coroutine's frame cannot be destroyed while its code is running, so the cancel takes hold
    // at the next wait, where the guard fires.
    me.Cancel();
    j.push_back("still running until the wait");
    co_await NextFrame();
    j.push_back("never");
  };
  self = StartTask(host, body(self, journal));
  loop.RunFrames(3);
  EXPECT_EQ(journal, (Journal{"still running until the wait", "gone"}));
}

TEST_F(TaskTest, AnUnstartedTaskNeverRunsAndATaskForADeadOwnerIsDropped) {
  auto body = [](Journal& j) -> Task {
    j.push_back("ran");
    co_return;
  };
  { Task unstarted = body(journal); }
  // The body has no wait, so if this task were started at all, "ran" would be in the journal at
  // once.
  object.OnDestroyNotice().AddListener([&] { StartTask(object, body(journal)); });
  object.Destroy();
  loop.RunFrames(1);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(TaskScheduler::Of(world).runningCount(), 0u);
}

TEST_F(TaskTest, TheWorldsTeardownEndsEveryTask) {
  Journal j;
  {
    World w;
    GameObject& o = w.CreateObject("o");
    StartTask(o, Guarded(j, "a"));
    StartTask(o.AddComponent<Host>(), Guarded(j, "b"));
  }
  // One task belongs to the object and one to its component. Only the number is checked, so the
  // order in which they end is left open.
  EXPECT_EQ(j.size(), 2u);
}

// A busy game starts and ends coroutines every frame: an ended task's frame is kept and
// the next task of its size takes it, so the pool does not grow with the number run.
TEST_F(TaskTest, AnEndedTasksFrameServesTheNextTask) {
  // The pool is shared by the whole program and may already hold frames, so the limit is relative:
  // fifty tasks run one after another may add one frame at most.
  const std::size_t keptBefore = TaskFramePool::kept();
  for (int i = 0; i < 50; ++i) {
    StartTask(host, WaitNextFrame());
    loop.RunFrames(2);
  }
  EXPECT_EQ(TaskScheduler::Of(world).runningCount(), 0u);
  EXPECT_LE(TaskFramePool::kept(), keptBefore + 1);
  EXPECT_GE(TaskFramePool::kept(), 1u);
}

}  // namespace
}  // namespace engine
