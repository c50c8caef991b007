/*
 * Subscribes handlers to timers, frames, events and destroy notices, steps a world in frames of
 * 0.1 s and compares what the handlers recorded with what was due. A handler lives as long as both
 * its Subscription handle and its owner, unless Release leaves it to the owner alone. The tests
 * therefore end subscriptions from each side and then look for leftovers in the world's
 * TimerRunner or in the event's listener count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/rx/Stream.h"
#include "engine/rx/Streams.h"
#include "engine/rx/TimerRunner.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

// An owner with no behaviour, which can be destroyed while its object lives on.
class Host : public Component {};

using Frames = std::vector<std::uint64_t>;

// The order of the fields matters: loop, object and host are initialised from those declared
// before them, and world is destroyed last.
class StreamTest : public ::testing::Test {
 protected:
  World world;
  FixedStepDriver loop{world, 0.1f};
  GameObject& object = world.CreateObject("label");
  Host& host = object.AddComponent<Host>();
  Frames fired;
  std::uint64_t base = 0;  // fired holds frame numbers counted from here

  // The handler captures the fixture and reads the frame count when it runs, so it notes the frame
  // it fired in and not the one it was made in.
  std::function<void()> Record() {
    return [this] { fired.push_back(world.time().frameCount() - base); };
  }
};

struct TimingCase {
  const char* name;
  // A factory, so that each stream is built inside its own case, after base has been set.
  std::function<Stream<std::uint64_t>()> stream;
  std::uint64_t frames;
  Frames expected;
};

// At 0.1 s a frame, a delay of 0.3 s is due in frame 3. Timer(0.1, 0.3) fires in frame 1 and then
// every third frame: 1, 4, 7.
TEST_F(StreamTest, TimersAndFramesFireInTheFramesTheyAreDue) {
  const std::vector<TimingCase> cases = {
      {"one-shot timer", [] { return Streams::Timer(0.3); }, 10, {3}},
      {"interval", [] { return Streams::Interval(0.2); }, 7, {2, 4, 6}},
      {"timer with a first delay and a period", [] { return Streams::Timer(0.1, 0.3); }, 8, {1, 4, 7}},
      {"every frame", [] { return Streams::EveryFrame(); }, 3, {1, 2, 3}},
      {"every frame sampled", [] { return Streams::EveryFrame().Sample(0.3); }, 7, {3, 6}},
      {"every frame filtered", [] { return Streams::EveryFrame().Where([](std::uint64_t f) { return f % 2 == 0; }); },
       5, {2, 4}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    fired.clear();
    // The cases share one world whose frame count keeps growing, so each counts from its own
    // start.
    base = world.time().frameCount();
    Subscription s = c.stream().Subscribe(host, Record());
    loop.RunFrames(c.frames);
    EXPECT_EQ(fired, c.expected);
    s.Unsubscribe();
    // Gives the runner one more frame after the unsubscribe before the next case, or the final
    // count, looks at it.
    loop.RunFrames(1);
  }
  EXPECT_EQ(TimerRunner::Of(world).activeCount(), 0u);
}

TEST_F(StreamTest, TheCallerChoosesScaledOrUnscaledTime) {
  // With a scale of 0 scaled time stands still, so that timer cannot come due in any number of
  // frames, while the unscaled one is due after 0.2 s, in frame 2.
  world.time().SetTimeScale(0);
  Frames unscaled;
  Subscription scaled = Streams::Timer(0.2).Subscribe(host, Record());
  Subscription real = Streams::Timer(0.2, TimeMode::Unscaled).Subscribe(host, [&] {
    unscaled.push_back(world.time().frameCount());
  });
  loop.RunFrames(10);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(unscaled, Frames{2});
}

TEST_F(StreamTest, SampleSendsOnlyWhatArrivedSinceTheLastTick) {
  Event<int> changed;
  std::vector<int> seen;
  Subscription s = Streams::FromEvent(changed).Sample(0.3).Subscribe(host, [&](int v) { seen.push_back(v); });
  loop.RunFrames(1);
  // Both values arrive between frames 1 and 2, and the tick at frame 3 passes on just the later
  // one.
  changed.Invoke(1);
  changed.Invoke(2);
  loop.RunFrames(8);  // ticks at frames 3 and 6 and nothing new for the second
  EXPECT_EQ(seen, std::vector<int>{2});
}

TEST_F(StreamTest, ThrottleFirstLetsTheFirstOfEachWindowPassAndSendsNothingLate) {
  Event<double, double> moneyChanged;
  std::vector<std::tuple<double, double>> passed;
  Subscription s = Streams::FromEvent(moneyChanged).ThrottleFirst(0.3).Subscribe(host, [&](const auto& change) {
    passed.push_back(change);
  });
  for (int frame = 1; frame <= 10; ++frame) {
    loop.RunFrames(1);
    // Raised after the frame has run. The value of frame 1 passes and opens a window of 0.3 s, so
    // those of frames 2 and 3 are dropped and frame 4 is the next to pass.
    moneyChanged.Invoke(frame - 1, frame);
  }
  EXPECT_EQ(passed, (std::vector<std::tuple<double, double>>{{0, 1}, {3, 4}, {6, 7}, {9, 10}}));
  loop.RunFrames(10);
  EXPECT_EQ(passed.size(), 4u);
}

TEST_F(StreamTest, ASubscriptionEndsWithItsOwner) {
  Event<> raised;
  int events = 0;
  Subscription frames = Streams::EveryFrame().Subscribe(host, Record());
  Subscription fromEvent = Streams::FromEvent(raised).Subscribe(host, [&] { ++events; });
  Streams::Interval(0.1).Subscribe(host, Record()).Release();  // kept for the owner's life
  loop.RunFrames(2);
  // The frame handler and the released interval both record into fired, hence each frame number
  // twice.
  EXPECT_EQ(fired, (Frames{1, 1, 2, 2}));
  host.Destroy();
  loop.RunFrames(1);
  raised.Invoke();
  loop.RunFrames(3);
  EXPECT_EQ(fired.size(), 6u);  // frame 3 ran before the end-of-frame destroy
  EXPECT_EQ(events, 0);
  EXPECT_EQ(raised.ListenerCount(), 0u);
  EXPECT_EQ(TimerRunner::Of(world).activeCount(), 0u);
}

TEST_F(StreamTest, HandlersRunOnceAFrameInTheOrderMadeWhileOthersEndAndBegin) {
  // Ended entries are swept out of the run order only now and then, and only then are their
  // places given to new ones: the handlers alive must still each run once, in order.
  std::vector<std::pair<int, Subscription>> live;  // in the order made
  std::vector<int> ran;
  int made = 0;
  for (int frame = 0; frame < 40; ++frame) {
    // Erasing a pair destroys its Subscription, which ends that handler. The index is at most 2,
    // so more than two entries are needed.
    if (live.size() > 2) live.erase(live.begin() + frame % 3);
    if (live.size() > 5) live.erase(live.begin() + static_cast<std::ptrdiff_t>(live.size() / 2));
    // The handler captures made by value as its id, because the counter moves on before the
    // handler runs.
    for (int i = 0; i < 3; ++i, ++made)
      live.emplace_back(made, Streams::EveryFrame().Subscribe(host, [&ran, id = made] { ran.push_back(id); }));
    std::vector<int> expected;
    for (const auto& [id, subscription] : live) expected.push_back(id);
    ran.clear();
    loop.RunFrames(1);
    ASSERT_EQ(ran, expected) << "frame " << frame;
  }
  live.clear();
  loop.RunFrames(1);
  EXPECT_EQ(TimerRunner::Of(world).activeCount(), 0u);
}

TEST_F(StreamTest, DroppingTheHandleEndsItEvenFromItsOwnHandler) {
  Subscription once;
  int calls = 0;
  once = Streams::EveryFrame().Subscribe(host, [&] {
    ++calls;
    // Replaces the handle while its handler is still running; calls stays at 1 over the next two
    // frames.
    once = Subscription();
  });
  loop.RunFrames(3);
  EXPECT_EQ(calls, 1);
  { Subscription dropped = Streams::EveryFrame().Subscribe(host, Record()); }
  loop.RunFrames(2);
  EXPECT_TRUE(fired.empty());
}

TEST_F(StreamTest, DestroyNoticeReachesTheObjectItselfAndOtherLiveOwners) {
  GameObject& plate = world.CreateObject("plate");
  int ownNotices = 0;
  int watcherNotices = 0;
  Streams::DestroyNotice(plate).Subscribe(plate, [&] { ++ownNotices; }).Release();
  Subscription watch = Streams::DestroyNotice(plate).Subscribe(host, [&] { ++watcherNotices; });
  loop.RunFrames(2);
  plate.Destroy();
  // Destroy only marks the plate here: the notices go out once a later frame runs, even to a
  // handler that the plate itself owns.
  EXPECT_EQ(ownNotices + watcherNotices, 0);
  loop.RunFrames(2);
  EXPECT_EQ(ownNotices, 1);
  EXPECT_EQ(watcherNotices, 1);
}

TEST_F(StreamTest, AHandlerThatThrowsIsLoggedAndEndsOnlyItsSubscription) {
  LogCapture log;
  Subscription failing = Streams::EveryFrame().Subscribe(host, [] { throw std::runtime_error("bad frame"); });
  Subscription steady = Streams::EveryFrame().Subscribe(host, Record());
  loop.RunFrames(3);
  EXPECT_EQ(fired, (Frames{1, 2, 3}));
  // One error in three frames shows that the handler was not called again after it threw.
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("bad frame"));
}

TEST_F(StreamTest, TheWorldsTeardownReleasesHandlersOnLongerLivedEvents) {
  Event<int> outlives;
  {
    World w;
    GameObject& o = w.CreateObject("o");
    Streams::FromEvent(outlives).Subscribe(o, [](int) {}).Release();
    EXPECT_EQ(outlives.ListenerCount(), 1u);
  }
  // The released subscription had no handle left, so the world's destruction at the brace above is
  // what removed the listener.
  EXPECT_EQ(outlives.ListenerCount(), 0u);
  outlives.Invoke(1);
}

}  // namespace
}  // namespace engine
