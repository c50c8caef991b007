// Frames of a busy world allocate nothing once it has settled: coroutine resumes, timer
// and stream ticks and tween steps reuse what they have. This program's global operator
// new counts every allocation for that purpose (only one such counter may exist in it).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/async/Delay.h"
#include "engine/async/DelayRealtime.h"
#include "engine/async/NextFrame.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/event/Event.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/rx/Streams.h"
#include "engine/time/FixedStepDriver.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"

namespace {
// Atomic, so allocations on other threads count too; relaxed order is enough because only the
// total matters. It is constant-initialised, so allocations made by other static initialisers find
// it ready.
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

// Every plain (not over-aligned) form, so each allocation and its release meet in malloc.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like exhausted memory here, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting, so an array allocation is counted
// once.
void* operator new[](std::size_t size) { return ::operator new(size); }
// Counts for itself and passes a null from malloc on to the caller, since this form must not
// throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace engine {
namespace {

class Ticker : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

// Never finishes, so its coroutine frame is made once, during setup. The first delay runs from
// 0.05 to 0.35 s by index (index 9 gives 9 % 7 + 1 = 3, so 0.15 s), which spreads the wake-ups
// over different frames.
Task Cook(int index) {
  for (;;) {
    co_await Delay(0.05 * (index % 7 + 1));
    co_await NextFrame();
    co_await DelayRealtime(0.1);
  }
}

// Each round waits three frames: begun at frame 10, it resumes once the count reaches 13. The
// predicate copies due but refers to the world, so the world must outlive the task.
Task WaitForTurns(World& world) {
  for (;;) {
    const std::uint64_t due = world.time().frameCount() + 3;
    co_await WaitUntil([&world, due] { return world.time().frameCount() >= due; });
  }
}

TEST(SteadyStateAllocationTest, BusyFramesAllocateNothing) {
  const std::uint64_t atSetup = g_allocations.load();
  World world;
  FixedStepDriver loop(world, 1.0f / 60);
  Event<int> money;
  std::vector<Subscription> subscriptions;
  for (int i = 0; i < 100; ++i) {
    GameObject& object = world.CreateObject("o");
    Ticker& ticker = object.AddComponent<Ticker>();
    StartTask(ticker, Cook(i));
    StartTask(object, WaitForTurns(world));
    Tweens::MoveBy(object.transform(), {1, 0, 0}, 0.3f).SetLoops(-1, LoopType::Yoyo);
    Tweens::NewSequence(object)
        .Append(Tweens::ScaleTo(object.transform(), 2, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([] {})
        .SetLoops(-1);
    subscriptions.push_back(Streams::EveryFrame().Sample(0.25).Subscribe(ticker, [] {}));
    subscriptions.push_back(Streams::Interval(0.1).Subscribe(ticker, [] {}));
    subscriptions.push_back(Streams::FromEvent(money).ThrottleFirst(0.3).Subscribe(ticker, [](int) {}));
  }
  auto frame = [&] {
    // Raised before every frame so that the throttled stream has input all the time; its 0.3 s
    // window spans about 18 frames of 1/60 s.
    money.Invoke(1);
    loop.RunFrames(1);
  };
  // 120 frames are 2 s, longer than the slowest Cook round (0.35 s, a frame and 0.1 s), so each
  // kind of wait has come round several times before counting starts.
  for (int i = 0; i < 120; ++i) frame();  // every list reaches its working size
  const std::uint64_t before = g_allocations.load();
  ASSERT_GT(before, atSetup);  // the counter sees allocations at all
  for (int i = 0; i < 600; ++i) frame();
  EXPECT_EQ(g_allocations.load() - before, 0u);
  // Two endless coroutines for each of the 100 objects. It also shows that the quiet frames were
  // not quiet because the tasks had ended.
  EXPECT_EQ(TaskScheduler::Of(world).runningCount(), 200u);
}

TEST(SteadyStateAllocationTest, DrawingRadialFillsInAMaskAllocatesNothing) {
  World world;
  world.CreateObject("Main Camera").AddComponent<Camera>();
  TextureAtlas atlas(64, 64);
  atlas.Add("Shape/White", Image(4, 4, {255, 255, 255, 255}));
  GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<UICanvas>();
  auto& view = canvas.AddChild("view").AddComponent<RectTransform>();
  view.SetPlaced({0.5f, 0.5f}, {0, 0}, {400, 400});
  view.gameObject().AddComponent<Mask>();
  std::vector<UIImage*> timers;
  for (int i = 0; i < 8; ++i) {
    auto& rect = view.gameObject().AddChild("timer").AddComponent<RectTransform>();
    // Centres run from -200 to 220 in steps of 60. With 120-wide rects centred there and a mask
    // reaching from -200 to 200, the first timer (-260 to -140) and the last two cross an edge, so
    // clipping is measured as well.
    rect.SetPlaced({0.5f, 0.5f}, {static_cast<float>(i * 60 - 200), 0}, {120, 120});  // some cut by the mask
    auto& image = rect.gameObject().AddComponent<UIImage>();
    // The flag alternates so that both of its settings are drawn.
    image.SetFilled(UIImage::FillMethod::Radial360, UIImage::FillOrigin::Start, i % 2 == 0);
    image.SetFillAmount(0.1f + 0.1f * static_cast<float>(i));
    timers.push_back(&image);
  }
  FixedStepDriver loop(world, 1.0f / 60);
  loop.RunFrames(2);  // the layout settles
  SoftwareRenderer renderer(540, 960);
  RenderSystem system(world, renderer);
  system.SetArt(&atlas);
  // The timers run down a full turn, twice: the second turn reuses what the first made.
  auto turn = [&] {
    // Both ends are included: i = 0 gives a full timer, i = 10 gives 0.75 and i = 40 exactly 0.
    // The turn therefore meets every fill shape from whole to empty and leaves the timers at zero.
    for (int i = 0; i <= 40; ++i) {
      for (UIImage* timer : timers) timer->SetFillAmount(1 - static_cast<float>(i) / 40);
      system.DrawNow();
    }
  };
  turn();
  const std::uint64_t before = g_allocations.load();
  turn();
  EXPECT_EQ(g_allocations.load() - before, 0u);
  system.DrawNow();
  EXPECT_EQ(system.stats().triangles, 0u);  // run out: nothing left to draw
  for (UIImage* timer : timers) timer->SetFillAmount(1);
  system.DrawNow();
  // More than three triangles per timer on average, where eight plain two-triangle quads would
  // give only 16. It also proves that the zero above came from the fill amount and not from a
  // scene that never draws.
  EXPECT_GT(system.stats().triangles, 8u * 3);
}

}  // namespace
}  // namespace engine
