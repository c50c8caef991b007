// The cost of one frame (world.Step) with 1,000 of one kind of per-frame work, and the
// heap allocations it makes. One item = one component, coroutine or tween per frame.
//   BM_Frame/components  1,000 components with a trivial Update
//   BM_Frame/coroutines  1,000 live coroutines waiting on delays of 1 to 10 frames
//   BM_Frame/tweens      1,000 endless yoyo moves, one per object
//   BM_Frame/churn       the 1,000 components, with the oldest object destroyed and a new
//                        one made every frame (what the frame lists pay for a death)
//   BM_Frame/streams     1,000 kept event-stream subscriptions (never run; a pass only looks
//                        for dead owners among them) and 100 one-second interval timers
// "allocs/frame" is the program's allocation count over the timed frames, per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>

#include "AllocationCounter.h"

#include "engine/async/Delay.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/rx/Streams.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kItems = 1000;
constexpr float kFrame = 1.0f / 60;

class Trivial : public engine::Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

engine::Task WaitInTurns(int frames) {
  for (;;) co_await engine::Delay(frames * static_cast<double>(kFrame));
}

void Populate(engine::World& world, const std::string& kind, engine::Event<>& raised) {
  for (int i = 0; i < kItems; ++i) {
    engine::GameObject& object = world.CreateObject("item");
    if (kind == "components" || kind == "churn") object.AddComponent<Trivial>();
    if (kind == "coroutines") engine::StartTask(object, WaitInTurns(i % 10 + 1));
    if (kind == "tweens")
      engine::Tweens::MoveBy(object.transform(), {1, 0, 0}, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    if (kind == "streams") {
      engine::Streams::FromEvent(raised).Subscribe(object, [] {}).Release();
      if (i % 10 == 0) engine::Streams::Interval(1.0).Subscribe(object, [] {}).Release();
    }
  }
}

void RunFrames(benchmark::State& state, const std::string& kind) {
  engine::Event<> raised;  // outlives the world: its subscriptions end with it
  engine::World world;
  Populate(world, kind, raised);
  for (int i = 0; i < 120; ++i) world.Step(kFrame);  // starts done, lists at working size
  const std::uint64_t before = bench::AllocationCount();
  if (kind == "churn") {
    std::deque<engine::GameObject*> objects;
    for (std::size_t i = 0; i < world.activeScene().rootCount(); ++i) objects.push_back(world.activeScene().GetRoot(i));
    for (auto _ : state) {
      world.Destroy(*objects.front());
      objects.pop_front();
      engine::GameObject& made = world.CreateObject("item");
      made.AddComponent<Trivial>();
      objects.push_back(&made);
      world.Step(kFrame);
    }
  } else {
    for (auto _ : state) world.Step(kFrame);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
  state.SetItemsProcessed(state.iterations() * kItems);
}

const bool registered = [] {
  for (const char* kind : {"components", "coroutines", "tweens", "churn", "streams"})
    benchmark::RegisterBenchmark((std::string("BM_Frame/") + kind).c_str(),
                                 [kind](benchmark::State& state) { RunFrames(state, kind); })
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
