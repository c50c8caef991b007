// The red points of the whole game.
//   BM_RedPoints/0  one re-evaluation of every restaurant's flags and of the game-wide flag,
//                   with all eight restaurants open and maxed (the --max-out save) and a
//                   marker on every list handle, restaurant entry, chef and barman;
//   BM_RedPoints/1  the same reached the way the game reaches it: a balance change
//                   (MoneyServices.AddMoney, which also writes the balance to the store).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "BenchDataDirectory.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Startup.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/redpoint/AllRedPoint.h"
#include "ui/redpoint/CheckBarRedPoint.h"
#include "ui/redpoint/CheckChefRedpoint.h"
#include "ui/redpoint/DownListRedPoint.h"
#include "ui/redpoint/LeftItemRedPoint.h"
#include "ui/redpoint/RedPointController.h"

namespace {

void BM_RedPoints(benchmark::State& state) {
  engine::Log::SetConsole(std::getenv("BENCH_LOG") != nullptr);
  bench::BenchDataDirectory data("bistro-redpoints");
  const app::CommandLine options =
      app::CommandLine::Parse({"--headless", "--quiet", "--max-out", "--data-dir", data.path()});
  std::ostringstream out;
  if (!app::Startup::Prepare(options, BISTRO_SOURCE_ASSETS)) {
    state.SkipWithError("the game's assets were not found");
    return;
  }
  app::GameSession session(options);
  if (!session.Open(out)) {
    state.SkipWithError(out.str().c_str());
    return;
  }
  game::GameController& controller = session.controller();
  engine::World& world = session.world();
  auto& points = world.CreateObject("RedPoints").AddComponent<ui::RedPointController>(controller);
  engine::GameObject& screen = world.CreateObject("Screen");
  ui::AllRedPoint::Attach(screen.AddChild("LeftHandle"), points);
  for (auto kind : {ui::DownListRedPoint::Kind::Speed, ui::DownListRedPoint::Kind::Seats,
                    ui::DownListRedPoint::Kind::Foods, ui::DownListRedPoint::Kind::Drinks})
    ui::DownListRedPoint::Attach(screen.AddChild("List"), points, kind, controller.restaurants[0]->ID);
  for (const auto& r : controller.restaurants) {
    ui::LeftItemRedPoint::Attach(screen.AddChild("Item"), points, r->ID);
    for (const auto& cook : r->cookHearths) ui::CheckChefRedpoint::Attach(*cook, points);
    ui::CheckBarRedPoint::Attach(r->Bar(), points);
  }
  world.Step(1.0f / 60);

  const bool throughBalance = state.range(0) == 1;
  double step = 1;
  for (auto _ : state) {
    if (throughBalance) {
      controller.MoneyServices().AddMoney(step);
      step = -step;
    } else {
      points.Evaluate();
    }
    benchmark::DoNotOptimize(points.ShowRedPoint.Value());
  }
}
BENCHMARK(BM_RedPoints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
