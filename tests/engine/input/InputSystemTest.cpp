/*
 * Feeds the input system injected taps and raw pointer events and checks which gestures come out,
 * on which object and with what movement. The fixture's handlers add every gesture they get to one
 * list, `seen`, so the order across different events can be checked as well. Input waits for a
 * frame, so a test first pushes, then runs `loop`, and only then reads the list.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

// Without a camera the world's origin is the middle of the 540 x 960 screen, 50 pixels a unit.
Vec2 ScreenOf(Vec2 world) { return {world.x * 50 + 270, world.y * 50 + 480}; }

// Handlers get the Gesture by reference, so the parts the tests look at are copied out here.
struct Seen {
  std::string notice;
  GameObject* picked;
  Vec2 delta;
  float dt;
};

class InputSystemTest : public ::testing::Test {
 protected:
  InputSystemTest() : input(InputSystem::Of(world)) {
    auto record = [this](const char* name) {
      return [this, name](const Gesture& g) { seen.push_back({name, g.pickedObject, g.deltaPosition, g.deltaTime}); };
    };
    // The subscriptions are kept in `subs` because dropping one would remove its handler at once.
    subs.push_back(input.OnTouchStart().Subscribe(record("start")));
    subs.push_back(input.OnSimpleTap().Subscribe(record("tap")));
    subs.push_back(input.OnDrag().Subscribe(record("drag")));
    subs.push_back(input.OnDragEnd().Subscribe(record("dragEnd")));
    subs.push_back(input.OnSwipe().Subscribe(record("swipe")));
    subs.push_back(input.OnSwipeEnd().Subscribe(record("swipeEnd")));
  }

  // The collider lets a touch find the object, while the sprite's layer and order decide which of
  // several overlapping objects is picked.
  GameObject& Pickable(const char* name, Vec2 at, const char* layer, int order) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(Vec3(at, 0));
    o.AddComponent<BoxCollider2D>(Vec2{2, 2});
    auto& sr = o.AddComponent<SpriteRenderer>(Sprite(name, {2, 2}));
    sr.SetSortingLayerName(layer);
    sr.SetSortingOrder(order);
    return o;
  }
  void Pointer(PointerEvent::Kind kind, Vec2 screen) { input.Push({kind, screen, 0}); }
  std::vector<std::string> Notices() const {
    std::vector<std::string> names;
    for (const auto& s : seen) names.push_back(s.notice);
    return names;
  }

  // The world comes first because `loop` and `input` are made from it, and members are initialised
  // in the order they are declared.
  World world;
  FixedStepDriver loop{world, 0.02f};
  InputSystem& input;
  std::vector<Subscription> subs;
  std::vector<Seen> seen;
};

TEST_F(InputSystemTest, TheSystemIsOnePerWorldAndSurvivesSceneLoads) {
  world.RegisterScene("Menu", [](World&) {});
  world.LoadScene("Menu");
  EXPECT_EQ(&InputSystem::Of(world), &input);
}

TEST_F(InputSystemTest, InjectedTapReachesHandlersAtTheNextInputPhase) {
  GameObject& chef = Pickable("chef", {0, 0}, "Default", 0);
  GameObject& cover = Pickable("cover", {0, 0}, "HumanFood", 0);
  input.InjectTap(chef);
  EXPECT_TRUE(seen.empty());
  loop.RunFrames(1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"start", "tap"}));
  EXPECT_EQ(seen[1].picked, &chef);  // forced, even under another object
  (void)cover;
}

TEST_F(InputSystemTest, TapAtAPointPicksTheTopmostDrawing) {
  GameObject& low = Pickable("low", {0, 0}, "TableFood", 50);
  GameObject& high = Pickable("high", {0.5f, 0}, "HumanFood", 0);
  GameObject& sideways = Pickable("side", {3, 0}, "Default", 0);
  // The boxes are 2 wide: low covers x -1 to 1, high -0.5 to 1.5 and side 2 to 4. At 0.2 low and
  // high overlap, and high wins by its layer although its order is 0 against 50. The last point
  // hits nothing, and the tap is still reported, with a null object.
  const struct {
    Vec2 at;
    GameObject* picked;
  } cases[] = {{{0.2f, 0}, &high}, {{-0.8f, 0}, &low}, {{3, 0.5f}, &sideways}, {{0, 4}, nullptr}};
  for (const auto& c : cases) {
    seen.clear();
    input.InjectTapAt(Vec3(c.at, 0));
    loop.RunFrames(1);
    ASSERT_EQ(Notices(), (std::vector<std::string>{"start", "tap"}));
    EXPECT_EQ(seen[1].picked, c.picked) << c.at.x;
  }
}

TEST_F(InputSystemTest, LongPressesAndMovedTouchesAreNoTaps) {
  Pointer(PointerEvent::Kind::Down, ScreenOf({0, 0}));
  // The touch is held 0.1 seconds past the limit without moving, so it becomes neither a tap nor a
  // swipe.
  loop.RunFor(InputSystem::kTapMaxSeconds + 0.1);
  Pointer(PointerEvent::Kind::Up, ScreenOf({0, 0}));
  loop.RunFrames(1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"start"}));
  seen.clear();
  Pointer(PointerEvent::Kind::Down, {100, 100});
  // One pixel beyond the slop is enough to end the tap. No object lies under the touch, so the
  // movement is a swipe and not a drag.
  Pointer(PointerEvent::Kind::Move, {100, 100 + InputSystem::kTapSlopPixels + 1});
  Pointer(PointerEvent::Kind::Up, {100, 100 + InputSystem::kTapSlopPixels + 1});
  loop.RunFrames(1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"start", "swipe", "swipeEnd"}));
}

TEST_F(InputSystemTest, DragReportsEachFramesMovementAndTheRestAtItsEnd) {
  GameObject& chef = Pickable("chef", {0, 0}, "Default", 0);
  const Vec2 start = ScreenOf({0, 0});
  Pointer(PointerEvent::Kind::Down, start);
  loop.RunFrames(1);
  Pointer(PointerEvent::Kind::Move, start + Vec2{0, 5});  // within the slop: still a tap
  loop.RunFrames(1);
  Pointer(PointerEvent::Kind::Move, start + Vec2{0, 30});
  loop.RunFrames(1);
  Pointer(PointerEvent::Kind::Move, start + Vec2{0, 50});
  Pointer(PointerEvent::Kind::Move, start + Vec2{0, 60});
  loop.RunFrames(1);
  Pointer(PointerEvent::Kind::Up, start + Vec2{0, 64});
  loop.RunFrames(1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"start", "drag", "drag", "dragEnd"}));
  // Movement within the slop is held back, not lost: the 5 pixels gave no notice, and the first
  // drag reports all 30 from the press.
  EXPECT_EQ(seen[1].delta, (Vec2{0, 30}));
  // The two moves of this frame, 30 to 50 and 50 to 60, arrive as one drag.
  EXPECT_EQ(seen[2].delta, (Vec2{0, 30}));
  EXPECT_EQ(seen[3].delta, (Vec2{0, 4}));
  EXPECT_FLOAT_EQ(seen[3].dt, 0.02f);
  // At release the finger is 64 pixels, or 1.28 units, above the chef's middle and so outside its
  // box, but the gesture keeps the object picked at the press.
  for (const auto& s : seen) EXPECT_EQ(s.picked, &chef);
}

TEST_F(InputSystemTest, SwipeEndCarriesTheLastMovementForAFlick) {
  const Vec2 start{270, 300};
  // A release 7 pixels further on reports those 7. A release on the spot, in the frame after the
  // move, still reports the move's 40, so a flick keeps its speed. After three frames at rest the
  // movement is zero.
  const struct {
    bool releaseMoves;
    int pauseFrames;
    Vec2 endDelta;
  } cases[] = {{true, 0, {0, 7}}, {false, 0, {0, 40}}, {false, 3, {0, 0}}};
  for (const auto& c : cases) {
    seen.clear();
    Pointer(PointerEvent::Kind::Down, start);
    Pointer(PointerEvent::Kind::Move, start + Vec2{0, 40});
    loop.RunFrames(1 + c.pauseFrames);
    Pointer(PointerEvent::Kind::Up, start + Vec2{0, c.releaseMoves ? 47.0f : 40.0f});
    loop.RunFrames(1);
    ASSERT_EQ(seen.back().notice, "swipeEnd");
    EXPECT_EQ(seen.back().delta, c.endDelta) << c.pauseFrames;
    EXPECT_EQ(seen.back().picked, nullptr);
  }
}

TEST_F(InputSystemTest, TouchesOverTheInterfaceMakeNoWorldGesturesUnlessCompatibilityIsOff) {
  // Everything below y = 100 counts as interface, so the touches at (10, 10) fall on it.
  input.SetInterfaceHitTest([](Vec2 screen) { return screen.y < 100; });
  Pointer(PointerEvent::Kind::Down, {10, 10});
  Pointer(PointerEvent::Kind::Up, {10, 10});
  loop.RunFrames(1);
  EXPECT_TRUE(seen.empty());
  // The hit test stays in place; the switch alone lets the same touch through.
  input.SetUICompatibility(false);
  Pointer(PointerEvent::Kind::Down, {10, 10});
  Pointer(PointerEvent::Kind::Up, {10, 10});
  loop.RunFrames(1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"start", "tap"}));
}

TEST_F(InputSystemTest, BackKeyAndAFailingHandler) {
  int backs = 0;
  auto failing = input.OnBack().Subscribe([] { throw std::runtime_error("boom"); });
  auto counting = input.OnSimpleTap().Subscribe([](const Gesture&) { throw std::runtime_error("tap boom"); });
  auto after = input.OnBack().Subscribe([&] { ++backs; });
  LogCapture log;
  input.PushKey(Key::Back);
  // The tap shares a frame with the key, so it also shows that an exception from the key's handler
  // does not stop the rest of the input.
  input.InjectTapAt({0, 0, 0});
  loop.RunFrames(1);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_TRUE(log.Contains("tap boom"));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"start", "tap"}));  // the earlier tap handler ran
  EXPECT_EQ(backs, 0);  // the throwing handler came first and ended that key's call
}

TEST_F(InputSystemTest, DestroyedTargetOfAnInjectedTapIsSkipped) {
  GameObject& plate = Pickable("plate", {0, 0}, "Default", 0);
  input.InjectTap(plate);
  // The tap is still waiting when its target goes, and it must not turn into a tap on whatever
  // lies at that point.
  plate.Destroy();
  loop.RunFrames(2);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace engine
