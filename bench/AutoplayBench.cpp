// The headless player over 24 game hours from a fresh save, on its own fixed frame clock
// (--autoplay-step, 1/20 s by default): the whole game's frame cost as the chain grows,
// plus the player's decisions.
// The goal is at most 90 s of wall time. "purchases" and "restaurants" tell how far the
// game got, so a faster run that plays less is seen for what it is.
//   BM_Autoplay  one run of 86,400 game seconds (real time)
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/autoplay/AutoplaySession.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "game/GameController.h"

namespace {

void BM_Autoplay(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Resources::SetRoot(BISTRO_SOURCE_ASSETS);
  foundation::Localization::Init(foundation::LanguageEnum::en);
  foundation::LString::Load_ScriptText();
  double purchases = 0, restaurants = 0;
  for (auto _ : state) {
    app::AutoplaySession autoplay(app::CommandLine::Parse({"--autoplay"}));
    autoplay.Play(app::AutoplaySession::kDefaultSeconds, nullptr);
    purchases = static_cast<double>(autoplay.timeline().Purchases().size());
    restaurants = static_cast<double>(autoplay.timeline().Openings().size());
  }
  state.counters["purchases"] = purchases;
  state.counters["restaurants"] = restaurants;
  state.counters["game_hours"] = app::AutoplaySession::kDefaultSeconds / 3600;
}
BENCHMARK(BM_Autoplay)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
