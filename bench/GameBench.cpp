// The whole game, headless, as `bistro --headless` runs it.
//   BM_GameFrame  one frame of all eight restaurants at their highest levels with every
//                 chef, dish, wine and seat bought (the --max-out save) and the seats held
//                 (256 customers at best); per_customer is the frame over the customers
//                 present; allocating_frames is the share of frames that allocate at all,
//                 quiet_frames the share in which nothing is made or destroyed (no
//                 customer comes, nothing is cooked, poured or eaten) and nothing is saved,
//                 and allocating_quiet the share of those quiet frames that allocate (the
//                 goal: none). A frame that saves (the restaurants written to the store
//                 every 3 s, or the store's file encoded for its writer) serialises the
//                 game, which allocates; saving_frames is their share. So does a frame
//                 in which a web request is on its way (the platform client sends its
//                 logs every few seconds of wall time while it has any, and a request
//                 is made, sent and answered with its own buffers): web_frames is their
//                 share, and they are not quiet either. Allocations are the frame loop's
//                 own (AllocationCounter.h). Under callgrind, started with
//                 --instr-atstart=no, only the timed frames are instrumented, so that the
//                 total over the 6000 iterations gives the instructions of a steady frame.
//   BM_MainScreenFrame  the main screen over the busiest restaurant, drawn by the software
//                 renderer at 540 x 960 as `bistro --bench-frames` draws it, after two
//                 seconds drawn to fill the glyph atlas: median_ms is the median frame
//                 (the goal: at most 4 ms), allocating_quiet the share of quiet frames
//                 that allocate (the goal: none); quiet here: nothing made or destroyed,
//                 nothing saved, no web request on its way and neither the balance nor
//                 any income per second changed.
//   BM_Startup    from the command line to the first frame drawn headless: settling the
//                 data directory, assets and language, building the scene, one frame.
//                 Pictures and text tables already cached by an earlier iteration make
//                 later ones cheaper than a fresh process; `farm-bench -- bistro
//                 --headless --seconds 0 --quiet` times the whole process instead.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "AllocationCounter.h"
#include "BenchDataDirectory.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Startup.h"
#include "engine/display/Graphics.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/WebRequests.h"
#include "game/ClientFactory.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/Seat.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kAllSeats = 8 * 32;

app::CommandLine Options(const bench::BenchDataDirectory& data, std::vector<std::string_view> extra) {
  std::vector<std::string_view> args = {"--headless", "--quiet", "--data-dir", data.path()};
  args.insert(args.end(), extra.begin(), extra.end());
  return app::CommandLine::Parse(args);
}

// The game prepared and opened as bistro does it, or null (the benchmark then says why).
std::unique_ptr<app::GameSession> OpenGame(benchmark::State& state, const app::CommandLine& options) {
  if (!app::Startup::Prepare(options, BISTRO_SOURCE_ASSETS)) {
    state.SkipWithError("the game's assets were not found");
    return nullptr;
  }
  auto session = std::make_unique<app::GameSession>(options);
  std::ostringstream out;
  if (!session->Open(out)) {
    state.SkipWithError(out.str().c_str());
    return nullptr;
  }
  return session;
}

// The store's changes and write-outs: a frame that moves either has saved.
struct SaveMark {
  std::uint64_t changes = 0, writeOuts = 0;
  static SaveMark Now() {
    const engine::PreferenceStore& store = engine::PreferenceStore::Shared();
    return {store.changeCount(), store.writeOutCount()};
  }
  bool operator==(const SaveMark&) const = default;
};

// Whether a frame made a web request, or had one on its way at either end (a request
// without an address is made and answered within one frame).
struct WebMark {
  std::uint64_t made = 0;
  std::size_t inFlight = 0;
  static WebMark Now(engine::World& world) {
    const engine::WebRequests& web = engine::WebRequests::Of(world);
    return {web.madeCount(), web.InFlight()};
  }
  bool During(engine::World& world) const {
    const WebMark after = Now(world);
    return after.made != made || inFlight > 0 || after.inFlight > 0;
  }
};

int HeldSeats(game::GameController& controller) {
  int held = 0;
  for (const auto& restaurant : controller.restaurants)
    for (const auto& seat : restaurant->AllSeats()) held += seat->OwnClient() != nullptr ? 1 : 0;
  return held;
}

void BM_GameFrame(benchmark::State& state) {
  engine::Log::SetConsole(std::getenv("BENCH_LOG") != nullptr);
  bench::BenchDataDirectory data;
  const app::CommandLine options = Options(data, {"--max-out", "--seed", "2024"});
  const std::unique_ptr<app::GameSession> opened = OpenGame(state, options);
  if (!opened) return;
  app::GameSession& session = *opened;
  engine::World& world = session.world();
  game::GameController& controller = session.controller();
  // Customers come as fast as seats free up, so that the rooms stay full.
  for (const auto& r : controller.restaurants) r->clientFactory->SetMakeClientSpeed(20);
  for (int frame = 0; frame < 60 * 60 || (HeldSeats(controller) < kAllSeats && frame < 600 * 60); ++frame)
    world.Step(kFrame);

  std::uint64_t allocatingFrames = 0, quietFrames = 0, allocatingQuietFrames = 0, savingFrames = 0, webFrames = 0;
  std::uint64_t customers = 0;
  std::uint64_t held = 0, heldSamples = 0;
  // Counting held seats walks every seat of every room: a sample now and then is enough.
  constexpr std::uint64_t kHeldSampleEvery = 60;
  std::uint64_t frameIndex = 0;
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) {
    const std::uint64_t start = bench::AllocationCount();
    const std::size_t live = world.liveComponentCount();
    const std::uint64_t made = world.componentsMade();
    const SaveMark saved = SaveMark::Now();
    const WebMark web = WebMark::Now(world);
    world.Step(kFrame);
    const bool allocated = bench::AllocationCount() != start;
    const bool saving = !(SaveMark::Now() == saved);
    const bool requesting = web.During(world);
    allocatingFrames += allocated ? 1 : 0;
    state.PauseTiming();
    savingFrames += saving ? 1 : 0;
    webFrames += requesting ? 1 : 0;
    // Quiet: nothing was made or destroyed (no customer came, nothing was cooked or eaten),
    // nothing was saved and no web request was on its way.
    if (world.liveComponentCount() == live && world.componentsMade() == made && !saving && !requesting) {
      ++quietFrames;
      allocatingQuietFrames += allocated ? 1 : 0;
    }
    if (frameIndex++ % kHeldSampleEvery == 0) {
      held += static_cast<std::uint64_t>(HeldSeats(controller));
      ++heldSamples;
    }
    for (const auto& r : controller.restaurants) customers += r->clientFactory->ActiveClients().size();
    state.ResumeTiming();
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  const auto frames = static_cast<double>(state.iterations());
  state.counters["customers"] = static_cast<double>(customers) / frames;
  state.counters["seats_held"] = heldSamples > 0 ? static_cast<double>(held) / static_cast<double>(heldSamples) : 0.0;
  state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / frames;
  state.counters["quiet_frames"] = static_cast<double>(quietFrames) / frames;
  state.counters["saving_frames"] = static_cast<double>(savingFrames) / frames;
  state.counters["web_frames"] = static_cast<double>(webFrames) / frames;
  state.counters["allocating_quiet"] =
      quietFrames > 0 ? static_cast<double>(allocatingQuietFrames) / static_cast<double>(quietFrames) : 0.0;
  state.counters["per_customer"] = benchmark::Counter(static_cast<double>(customers) / frames,
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

void BM_MainScreenFrame(benchmark::State& state) {
  engine::Log::SetConsole(std::getenv("BENCH_LOG") != nullptr);
  constexpr int kFrames = 1200, kWarmFrames = 120;
  bench::BenchDataDirectory data;
  std::ostringstream out;
  const std::unique_ptr<app::GameSession> session = OpenGame(state, Options(data, {"--bench-frames", "1"}));
  if (!session) return;
  session->MakeBusiest(out);
  engine::World& world = session->world();
  game::GameController& controller = session->controller();
  std::vector<double> rates(controller.restaurants.size());
  std::uint64_t quiet = 0, allocatingQuiet = 0, start = 0, made = 0, webFrames = 0;
  std::size_t live = 0;
  SaveMark saved;
  WebMark web;
  double money = 0;
  // Just before and after each frame's step: what it made, and whether anything changed.
  const auto around = [&](bool after) {
    if (!after) {
      live = world.liveComponentCount();
      made = world.componentsMade();
      saved = SaveMark::Now();
      web = WebMark::Now(world);
      money = controller.MoneyServices().Value();
      for (std::size_t i = 0; i < rates.size(); ++i) rates[i] = controller.restaurants[i]->SecondRate();
      start = bench::AllocationCount();
      return;
    }
    const bool allocated = bench::AllocationCount() != start;
    const bool requesting = web.During(world);
    webFrames += requesting ? 1 : 0;
    bool still = world.liveComponentCount() == live && world.componentsMade() == made && SaveMark::Now() == saved &&
                 !requesting && controller.MoneyServices().Value() == money;
    for (std::size_t i = 0; i < rates.size() && still; ++i) still = rates[i] == controller.restaurants[i]->SecondRate();
    quiet += still ? 1 : 0;
    allocatingQuiet += still && allocated ? 1 : 0;
  };
  // Two seconds drawn first: the glyphs of every label, at every size a pulsing label
  // passes through, go into the atlas once, and that is not what a quiet frame costs.
  session->graphics()->BenchFrames(kWarmFrames, kFrame, nullptr);
  for (auto _ : state) {
    const engine::FrameTimer timer = session->graphics()->BenchFrames(kFrames, kFrame, around);
    state.counters["median_ms"] = timer.Median() * 1000;
    state.counters["p99_ms"] = timer.Percentile(99) * 1000;
  }
  state.counters["quiet_frames"] = static_cast<double>(quiet) / kFrames;
  state.counters["web_frames"] = static_cast<double>(webFrames) / kFrames;
  state.counters["allocating_quiet"] = quiet > 0 ? static_cast<double>(allocatingQuiet) / static_cast<double>(quiet) : 0;
}
BENCHMARK(BM_MainScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Startup(benchmark::State& state) {
  engine::Log::SetConsole(std::getenv("BENCH_LOG") != nullptr);
  for (auto _ : state) {
    state.PauseTiming();
    auto data = std::make_unique<bench::BenchDataDirectory>();
    const app::CommandLine options = Options(*data, {"--seconds", "0.0167"});
    std::ostringstream out;
    state.ResumeTiming();
    if (!app::Startup::Prepare(options, BISTRO_SOURCE_ASSETS)) {
      state.SkipWithError("the game's assets were not found");
      return;
    }
    auto session = std::make_unique<app::GameSession>(options);
    if (!session->Open(out)) {
      state.SkipWithError(out.str().c_str());
      return;
    }
    session->world().Step(kFrame);
    state.PauseTiming();
    session.reset();
    data.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
