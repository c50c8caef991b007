// One frame of a busy restaurant, per customer: every seat held, three chefs cooking onto
// the turning counter, the barman pouring, and 32 customers with their trees, walks, waits,
// meals and tips, coming and going as they do in play. Customer machinery (tree ticks, path
// following, waits) allocates nothing per frame; what allocates is what happens now and then
// (a customer arrives, a plate is cooked, an item is eaten), counted in allocs_per_frame
// and, by frame, in allocating_frames.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/assets/ClientTemplates.h"
#include "tests/support/OneRestaurant.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSeats = 32;

// Allocates nothing, so it can run inside the measured loop (a few nanoseconds a frame).
std::size_t HeldSeats(const test::OneRestaurant& r) {
  std::size_t held = 0;
  for (const game::DiningTable* table : r.tables)
    for (const auto& seat : table->seats) held += seat->OwnClient() ? 1 : 0;
  return held;
}

// The restaurant at about the shipped first speed levels' paces, its customers of every look;
// customers come fast enough to take a seat soon after it is given up.
void OpenBusyRestaurant(test::OneRestaurant& r) {
  r.HireChefs(3, 0.6f);
  r.HireBarman(0.5f);
  r.ring->SetSpeed(4);
  game::ClientFactory& factory = r.StartFactory(5.0f, 2.0f, 0.5f);
  factory.clientTemplates.clear();
  for (const std::string& path : game::ClientTemplates::ClientPaths())
    factory.clientTemplates.push_back(r.world.prefabs().Find(path));
}

void BM_CustomersFrame(benchmark::State& state) {
  engine::Log::SetConsole(getenv("BENCH_LOG") != nullptr);
  engine::Random::Seed(2024);
  test::OneRestaurant r;
  OpenBusyRestaurant(r);
  // Until the room has filled up and the first customers have come and gone.
  for (int frame = 0; frame < 60 * 60 || (HeldSeats(r) < kSeats && frame < 180 * 60); ++frame) r.world.Step(kFrame);
  if (HeldSeats(r) != kSeats) state.SkipWithError(("the restaurant did not fill up: " + std::to_string(HeldSeats(r))).c_str());

  std::uint64_t allocatingFrames = 0;
  std::uint64_t held = 0;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    const std::uint64_t start = bench::AllocationCount();
    r.world.Step(kFrame);
    allocatingFrames += bench::AllocationCount() != start ? 1 : 0;
    held += HeldSeats(r);
  }
  const std::uint64_t allocations = bench::AllocationCount() - before;
  state.counters["per_customer"] =
      benchmark::Counter(kSeats, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["allocating_frames"] = benchmark::Counter(static_cast<double>(allocatingFrames), benchmark::Counter::kAvgIterations);
  state.counters["seats_held"] = benchmark::Counter(static_cast<double>(held), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CustomersFrame);

}  // namespace
