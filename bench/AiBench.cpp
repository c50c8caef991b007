// The per-frame cost of the customers' behaviour trees and navigation: a tree tick, an agent
// step, a path search, and both together for full restaurants of 32 customers, with the heap
// allocations per frame in the steady state (expected: none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/ai/BehaviorTreeBuilder.h"
#include "engine/ai/BehaviorTreeRunner.h"
#include "engine/ai/NavAgent.h"
#include "engine/ai/NavArea.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::AbortType;
using engine::TaskStatus;
using engine::Vec2;
using engine::Vec3;

constexpr int kSeats = 32;
constexpr float kFrame = 1.0f / 60.0f;
const Vec2 kCounterCentre{19.5f, 7};

// A restaurant floor: four tables of eight seats, the turning counter and the bar.
void LayOut(engine::NavMap& map) {
  map.SetBounds(engine::Rect(0, 0, 24, 14));
  map.SetAgentRadius(0.3f);
  for (Vec2 table : {Vec2{3, 3}, Vec2{3, 9}, Vec2{10, 3}, Vec2{10, 9}}) map.AddObstacle(engine::Rect(table.x, table.y, 4, 1.2f));
  map.AddObstacle(engine::Rect(18, 5.5f, 3, 3));  // counter
  map.AddObstacle(engine::Rect(17, 12, 5, 1));    // bar
}

Vec2 SeatPosition(int seat) {
  const int table = seat / 8, place = seat % 8;
  const Vec2 corner{table < 2 ? 3.0f : 10.0f, table % 2 == 0 ? 3.0f : 9.0f};
  const float x = corner.x + 0.5f + static_cast<float>(place % 4);
  return {x, place < 4 ? corner.y - 0.5f : corner.y + 1.7f};
}

// A point on the turning counter's ring, the way a plate place moves.
Vec2 CounterPlace(double time, int seat) {
  const double angle = time * 0.5 + seat * 0.5235987755982988;  // twelve places
  return {kCounterCentre.x + 2.2f * static_cast<float>(std::cos(angle)),
          kCounterCentre.y + 2.2f * static_cast<float>(std::sin(angle))};
}

// ---------------------------------------------------------------- the customer-like tree

enum class Phase { ToCounter, ToSeat, Sit };

struct Visitor {
  Phase phase = Phase::Sit;
  int seat = 0;
};

class InPhase : public engine::BehaviorCondition {
 public:
  InPhase(const Visitor& visitor, Phase phase) : _visitor(visitor), _phase(phase) {}

 protected:
  TaskStatus OnUpdate() override { return _visitor.phase == _phase ? TaskStatus::Success : TaskStatus::Failure; }

 private:
  const Visitor& _visitor;
  Phase _phase;
};

// Walks to the seat or the (moving) counter place, then moves the visit on.
class WalkTo : public engine::BehaviorAction {
 public:
  WalkTo(Visitor& visitor, bool toCounter) : _visitor(visitor), _toCounter(toCounter) {}

 protected:
  void OnLoad() override { _agent = gameObject().GetComponent<engine::NavAgent>(); }
  void OnStart() override {
    _agent->canMove = true;
    _agent->repathInterval = _toCounter ? 0.5f : 20.0f;
    _agent->SetDestination(Target());
    _agent->SearchPath();
  }
  TaskStatus OnUpdate() override {
    const Vec2 target = Target();
    if (_toCounter) _agent->SetDestination(target);
    if (Vec2::Distance(transform().position().xy(), target) > 0.6f) return TaskStatus::Running;
    _visitor.phase = _toCounter ? Phase::ToSeat : Phase::Sit;
    return TaskStatus::Success;
  }

 private:
  Vec2 Target() const {
    return _toCounter ? CounterPlace(gameObject().world().time().time(), _visitor.seat) : SeatPosition(_visitor.seat);
  }
  Visitor& _visitor;
  bool _toCounter;
  engine::NavAgent* _agent = nullptr;
};

// Sits (runs for ever, like waiting or eating); the visit moves on after a while.
class Sit : public engine::BehaviorAction {
 public:
  Sit(Visitor& visitor, float seconds) : _visitor(visitor), _seconds(seconds) {}

 protected:
  void OnStart() override { _left = _seconds; }
  TaskStatus OnUpdate() override {
    _left -= gameObject().world().time().deltaTime();
    if (_left <= 0) _visitor.phase = Phase::ToCounter;
    return TaskStatus::Running;
  }

 private:
  Visitor& _visitor;
  float _seconds;
  float _left = 0;
};

// Repeat { Selector { [abort both] guard + walk | [abort both] guard + walk | [abort both] guard + sit } }
engine::BehaviorTree VisitorTree(Visitor& visitor, float sitSeconds) {
  return engine::BehaviorTreeBuilder()
      .Repeat()
      .Selector()
      .Sequence(AbortType::Both)
      .Condition<InPhase>(visitor, Phase::ToCounter)
      .Action<WalkTo>(visitor, true)
      .End()
      .Sequence(AbortType::Both)
      .Condition<InPhase>(visitor, Phase::ToSeat)
      .Action<WalkTo>(visitor, false)
      .End()
      .Sequence(AbortType::Both)
      .Condition<InPhase>(visitor, Phase::Sit)
      .Action<Sit>(visitor, sitSeconds)
      .End()
      .End()
      .Build();
}

struct Restaurant {
  engine::GameObject* root = nullptr;
  std::vector<std::unique_ptr<Visitor>> visitors;
};

Restaurant OpenRestaurant(engine::World& world, int index, bool withTrees, float sitSeconds) {
  Restaurant r;
  r.root = &world.CreateObject("restaurant");
  r.root->transform().SetPosition(Vec3(30.0f * static_cast<float>(index), 0));
  LayOut(r.root->AddComponent<engine::NavArea>().map());
  engine::GameObject& factory = r.root->AddChild("factory");
  for (int seat = 0; seat < kSeats; ++seat) {
    auto& visitor = *r.visitors.emplace_back(std::make_unique<Visitor>());
    visitor.seat = seat;
    visitor.phase = seat % 3 == 0 ? Phase::ToCounter : Phase::Sit;
    engine::GameObject& customer = factory.AddChild("customer");
    customer.transform().SetLocalPosition(Vec3(SeatPosition(seat)));
    customer.AddComponent<engine::NavAgent>().speed = 2.5f;
    if (withTrees) customer.AddComponent<engine::BehaviorTreeRunner>(VisitorTree(visitor, sitSeconds + 0.1f * seat));
  }
  return r;
}

void ReportPerCustomerAndAllocations(benchmark::State& state, int customers, std::uint64_t allocationsBefore) {
  state.counters["per_customer"] =
      benchmark::Counter(customers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - allocationsBefore), benchmark::Counter::kAvgIterations);
}

// ---------------------------------------------------------------- benchmarks

// One tick of 32 customer-like trees resting in their sitting branch: three guards and
// the lower-priority watches re-tested, one running action updated, per tree.
void BM_BehaviorTreeTick(benchmark::State& state) {
  engine::World world;
  std::vector<std::unique_ptr<Visitor>> visitors;
  std::vector<engine::BehaviorTree> trees;
  for (int i = 0; i < kSeats; ++i) {
    auto& visitor = *visitors.emplace_back(std::make_unique<Visitor>());
    engine::GameObject& owner = world.CreateObject("customer");
    owner.AddComponent<engine::NavAgent>();
    trees.push_back(VisitorTree(visitor, 1e9f));
    trees.back().Load(owner);
  }
  for (auto& tree : trees) tree.Tick();
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state)
    for (auto& tree : trees) benchmark::DoNotOptimize(tree.Tick());
  ReportPerCustomerAndAllocations(state, kSeats, before);
}
BENCHMARK(BM_BehaviorTreeTick);

// One frame of 32 agents always walking between their seats and the turning counter
// (re-path every 0.5 s, chasing the moving counter place for ever), without trees; the
// world's frame included.
void BM_NavAgentsFrame(benchmark::State& state) {
  engine::World world;
  Restaurant r = OpenRestaurant(world, 0, false, 0);
  auto agents = r.root->GetComponentsInChildren<engine::NavAgent>();
  std::vector<bool> toCounter(agents.size());
  auto retarget = [&] {
    for (std::size_t i = 0; i < agents.size(); ++i) {
      engine::NavAgent& agent = *agents[i];
      const int seat = static_cast<int>(i);
      if (toCounter[i]) agent.SetDestination(CounterPlace(world.time().time(), seat));
      if (!agent.reachedDestination() && agent.hasDestination()) continue;
      toCounter[i] = !toCounter[i];
      agent.repathInterval = toCounter[i] ? 0.5f : 20.0f;
      agent.SetDestination(toCounter[i] ? CounterPlace(world.time().time(), seat) : SeatPosition(seat));
      agent.SearchPath();
    }
  };
  for (int frame = 0; frame < 600; ++frame) {
    world.Step(kFrame);
    retarget();
  }
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    world.Step(kFrame);
    retarget();
  }
  ReportPerCustomerAndAllocations(state, kSeats, before);
}
BENCHMARK(BM_NavAgentsFrame);

// One path search from the entrance to the far side of the room, around tables and counter.
void BM_NavPathSearch(benchmark::State& state) {
  engine::NavMap map;
  LayOut(map);
  std::vector<Vec2> path;
  path.reserve(map.maxWaypoints());
  int seat = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(map.FindPath({0.5f, 7}, SeatPosition(seat), path));
    seat = (seat + 1) % kSeats;
  }
  state.counters["corners"] = static_cast<double>(map.cornerCount());
}
BENCHMARK(BM_NavPathSearch);

// One frame of whole restaurants of 32 customer-like visitors: tree tick, guard aborts,
// path searches and following, counter chasing; state.range(0) restaurants in one world.
void BM_VisitorsFrame(benchmark::State& state) {
  engine::World world;
  std::vector<Restaurant> restaurants;
  for (int i = 0; i < state.range(0); ++i) restaurants.push_back(OpenRestaurant(world, i, true, 2.0f));
  for (int frame = 0; frame < 1200; ++frame) world.Step(kFrame);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) world.Step(kFrame);
  ReportPerCustomerAndAllocations(state, kSeats * static_cast<int>(state.range(0)), before);
}
BENCHMARK(BM_VisitorsFrame)->Arg(1)->Arg(8);

}  // namespace
