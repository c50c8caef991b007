// The upgrade panels: opening the food panel (its three chef pages of four dish rows
// bound to the restaurant and laid out), and a frame with a panel open where nothing
// changes, which must allocate nothing.
//
//   BM_OpenFoodPanel/first   the panel built from its template and opened (the first time)
//   BM_OpenFoodPanel/again   opened again after Back: the pages rebound, nothing built
//   BM_PanelFrame/<panel>    one frame with that panel on top and the game paused, so that
//                            nothing changes ("none": the scene alone); counter allocs/frame
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIModule.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/scene/MenuScene.h"
#include "ui/ModMenu.h"
#include "ui/panels/ChefPopup.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/FoodsDownList.h"
#include "ui/panels/SpeedDownList.h"
#include "ui/panels/WinePopup.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The shipped scene on a store of its own in a scratch folder, with two of the main
// screen's lists.
struct Scene {
  Scene() : dir(std::filesystem::temp_directory_path() / ("bistro-panels-bench-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(dir);
    engine::Log::SetMinLevel(engine::LogLevel::Warning);
    static const bool texts = [] {
      engine::Resources::SetRoot(BISTRO_SOURCE_ASSETS);
      foundation::Localization::Init(foundation::LanguageEnum::en);
      foundation::LString::Load_ScriptText();
      return true;
    }();
    (void)texts;
    previous = engine::PreferenceStore::ReplaceShared(std::make_unique<engine::PreferenceStore>(dir / "prefs.dat"));
    controller = &game::MenuScene::Build(world);
    engine::GameObject& main = world.CreateObject("Main");
    main.AddComponent<engine::UICanvas>();
    main.AddComponent<engine::RectTransform>().SetStretch();
    engine::GameObject& speed = main.AddChild("SpeedList");
    ui::SpeedDownList::Build(speed).Init(restaurant());
    engine::GameObject& foods = main.AddChild("FoodsList");
    ui::FoodsDownList::Build(foods).Init(restaurant());
    Frame();
  }
  ~Scene() {
    world.Quit();
    engine::PreferenceStore::ReplaceShared(std::move(previous));
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  game::Restaurant& restaurant() { return *controller->restaurants.at(0); }
  // A frame as a drawn one: stepped and laid out.
  void Frame() {
    world.Step(kFrame);
    engine::UICanvas::ForEachEnabled(world, [](engine::UICanvas& c) {
      if (&c.root() == &c) c.Layout();
    });
  }

  std::filesystem::path dir;
  std::unique_ptr<engine::PreferenceStore> previous;
  engine::World world;
  game::GameController* controller = nullptr;
};

void OpenFoodPanel(benchmark::State& state, bool first) {
  Scene scene;
  for (auto _ : state) {
    if (first) {
      state.PauseTiming();
      if (engine::GameObject* old = ui::ModMenu::Of(scene.world).Find(ui::FoodPopup::kPath)) {
        scene.world.Destroy(*old);
        scene.world.Step(0);
      }
      if (ui::ModMenu::Of(scene.world).Find(ui::FoodPopup::kPath)) state.SkipWithError("the panel was not destroyed");
      state.ResumeTiming();
    }
    ui::FoodPopup::Show(scene.world, scene.restaurant());
    scene.Frame();
    state.PauseTiming();
    ui::ModMenu::Of(scene.world).Back(false);
    scene.Frame();
    state.ResumeTiming();
  }
}

void PanelFrame(benchmark::State& state, const std::string& panel) {
  Scene scene;
  if (panel == "food") ui::FoodPopup::Show(scene.world, scene.restaurant());
  if (panel == "chef") ui::ChefPopup::Show(scene.world, scene.restaurant().ID, 0);
  if (panel == "wine") ui::WinePopup::Show(scene.world, scene.restaurant());
  for (int i = 0; i < 120; ++i) scene.Frame();  // the entrance done, the lists settled
  // The game paused: no customer pays, so the balance, and with it every panel, stays put
  // (the panels and lists still run their frames).
  scene.world.time().SetTimeScale(0);
  for (int i = 0; i < 10; ++i) scene.Frame();
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) scene.Frame();
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

const bool registered = [] {
  benchmark::RegisterBenchmark("BM_OpenFoodPanel/first", [](benchmark::State& s) { OpenFoodPanel(s, true); })
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_OpenFoodPanel/again", [](benchmark::State& s) { OpenFoodPanel(s, false); })
      ->Unit(benchmark::kMillisecond);
  for (const char* panel : {"none", "food", "chef", "wine"})
    benchmark::RegisterBenchmark((std::string("BM_PanelFrame/") + panel).c_str(),
                                 [panel](benchmark::State& s) { PanelFrame(s, panel); })
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
