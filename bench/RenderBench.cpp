// Drawing a full restaurant at 540 x 960 on the processor: one whole frame (update and
// drawing), and the draw list alone.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/art/ArtCatalog.h"
#include "game/art/Showcase.h"

namespace {

// Builds one populated restaurant scene and times it in two ways: stepping the world, and asking
// the render system for its draw list. Both benchmarks share the same instance, so the second
// continues from the world state the first left.
struct Busy {
  Busy() {
    game::ArtCatalog::Book().PaintInto(atlas, game::ArtCatalog::kPixelsPerUnit);
    world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    game::Showcase::Build(world, "american");
    system.SetArt(&atlas);
    system.SetTextLayout(&text);
    // Matches the size given to the software renderer below; change both together.
    engine::Screen::SetSize(540, 960);
  }
  engine::TextureAtlas atlas{4096, 4096};
  engine::GlyphCache text;
  engine::World world;
  engine::SoftwareRenderer software{540, 960};
  // Declared last because it is constructed from the world and renderer, and so it is destroyed
  // before them and the art it points to.
  engine::RenderSystem system{world, software};
};

Busy& Scene() {
  // Built on the first call, which both benchmarks make before their timed loop, so set-up is not
  // measured.
  static Busy busy;
  return busy;
}

void BM_FullRestaurantFrame(benchmark::State& state) {
  Busy& busy = Scene();
  for (auto _ : state) busy.world.Step(1.0f / 60.0f);
  state.counters["draw_calls"] = static_cast<double>(busy.system.stats().drawCalls);
  state.counters["quads"] = static_cast<double>(busy.system.stats().quads);
}
BENCHMARK(BM_FullRestaurantFrame)->Unit(benchmark::kMillisecond);

void BM_DrawListOnly(benchmark::State& state) {
  Busy& busy = Scene();
  engine::DrawFrame frame;
  for (auto _ : state) {
    busy.system.BuildFrame(frame);
    benchmark::DoNotOptimize(frame.vertices.data());
  }
}
BENCHMARK(BM_DrawListOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
