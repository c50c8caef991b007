// The interface's share of a frame: input routing, the widgets' per-frame work and the
// layout of every canvas (the part of the drawing that belongs to the interface).
//   BM_InterfaceFrame/dialog       a full-screen dialog over the main screen, holding a
//                                  scroll view of 40 rows with 8 in sight; nothing changes
//   BM_InterfaceFrame/empty        the same world without any interface, for comparison
//   BM_InterfaceFrame/scroll1000   a 1,000-row recycled list scrolled every frame;
//                                  "rows made" stays at the first screenful
// "allocs/frame" is the program's allocation count over the timed frames, per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "AllocationCounter.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/ModMenu.h"
#include "ui/widgets/UIStyle.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kRow = 100;

using engine::GameObject;

void Row(GameObject& row, int index) {
  ui::UIStyle::Sliced(row, "UI/Panel", engine::Color::White(), 20);
  row.AddComponent<engine::Button>();
  auto& label = ui::UIStyle::Stretch(row, "Label", {24, 0}, {-24, 0}).gameObject().AddComponent<engine::UIText>("", 36);
  label.SetText("Row " + std::to_string(index));
  label.SetAlignment(engine::TextAlignment::Left);
}

engine::ScrollRect& ScrollView(GameObject& parent, float height) {
  GameObject& view = ui::UIStyle::Place(parent, "List", {0.5f, 0.5f}, {}, {900, height}).gameObject();
  view.AddComponent<engine::UIImage>();
  view.AddComponent<engine::Mask>();
  auto& scroll = view.AddComponent<engine::ScrollRect>();
  scroll.SetContent(&view.AddChild("Content").AddComponent<engine::RectTransform>());
  return scroll;
}

void BuildDialog(GameObject& root) {
  root.AddComponent<engine::RectTransform>().SetStretch();
  ui::UIStyle::Backdrop(root);
  GameObject& panel = ui::UIStyle::Panel(root, "Panel", {}, {1000, 1200});
  ui::UIStyle::Button(panel, "Close", "X", {420, 540}, {100, 100});
  engine::ScrollRect& scroll = ScrollView(panel, 8 * kRow);
  engine::RectTransform& content = *scroll.content();
  content.SetSizeDelta({0, 40 * kRow});
  for (int i = 0; i < 40; ++i) {
    auto& r = ui::UIStyle::Place(content.gameObject(), "Row", {0.5f, 1}, {0, -kRow * (static_cast<float>(i) + 0.5f)}, {880, kRow - 8});
    Row(r.gameObject(), i);
  }
}

void LayOut(engine::World& world) {
  engine::UICanvas::ForEachEnabled(world, [](engine::UICanvas& c) {
    if (&c.root() == &c) c.Layout();
  });
}

void Frames(benchmark::State& state, const std::string& kind) {
  engine::World world;
  engine::InputSystem::Of(world);
  engine::RecyclingList* list = nullptr;
  engine::ScrollRect* scroll = nullptr;
  if (kind != "empty") {
    GameObject& screen = world.CreateObject("MainScreen");
    screen.AddComponent<engine::UICanvas>();
    for (int i = 0; i < 6; ++i) ui::UIStyle::Button(screen, "Button", "Buy", {-400.0f + 160 * static_cast<float>(i), -800}, {140, 100});
  }
  if (kind == "dialog") {
    world.prefabs().Register("UI/BenchDialog", BuildDialog);
    ui::ModMenu::Of(world).Overlay({"UI/BenchDialog"});
  }
  if (kind == "scroll1000") {
    GameObject& panel = ui::UIStyle::Stretch(*world.Find("MainScreen"), "Panel").gameObject();
    scroll = &ScrollView(panel, 8 * kRow);
    list = &panel.Find("List")->AddComponent<engine::RecyclingList>();
    list->Setup(*scroll, kRow - 8, 8, [](GameObject& row) { Row(row, 0); },
                [](GameObject& row, int index) { row.Find("Label")->GetComponent<engine::UIText>()->SetText(std::to_string(index)); });
    list->SetCount(1000);
  }
  for (int i = 0; i < 120; ++i) {  // starts done, lists at working size
    world.Step(kFrame);
    LayOut(world);
  }
  const int madeBefore = list ? list->rowsMade() : 0;
  float position = 0;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    if (scroll) {
      position = position + 37 > scroll->maxPosition() ? 0 : position + 37;
      scroll->SetPosition(position);
    }
    world.Step(kFrame);
    LayOut(world);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
  if (list) {
    state.counters["rows made"] = list->rowsMade();
    state.counters["rows made while scrolling"] = list->rowsMade() - madeBefore;
  }
}

const bool registered = [] {
  for (const char* kind : {"dialog", "empty", "scroll1000"})
    benchmark::RegisterBenchmark((std::string("BM_InterfaceFrame/") + kind).c_str(),
                                 [kind](benchmark::State& state) { Frames(state, kind); })
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
