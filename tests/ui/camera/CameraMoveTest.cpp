/*
 * Moves the camera by swipes, flicks, page keys and the wheel and checks where it stops. Gestures
 * are given in pixels, and swipeRate turns them into world units, so the tests build finger
 * movements as multiples of that rate. Swipes go straight to CameraMove, while keys and the wheel
 * pass through the input system and need frames to take effect.
 */
#include "ui/camera/CameraMove.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/FixedStepDriver.h"
#include "ui/camera/ScreenFit.h"

namespace ui {
namespace {

class CameraMoveTest : public testing::Test {
 protected:
  CameraMove& Make(float r = 0.2f) {
    engine::GameObject& o = world.CreateObject("Main Camera");
    o.AddComponent<engine::Camera>();
    move = &o.AddComponent<CameraMove>();
    move->top = 0;
    // Three pages below the top, so the camera has four resting places: 0, -19.2, -38.4 and -57.6.
    move->bottom = -19.2f * 3;
    move->decelerationRate = r;
    move->pageHeight = 19.2f;
    return *move;
  }
  // Needs Make first, as move is null until then and follows the latest camera made.
  float Y() const { return move->transform().position().y; }
  static engine::Gesture Finger(float dy, float dt = 1.0f / 60) {
    engine::Gesture g;
    g.deltaPosition = {0, dy};
    g.deltaTime = dt;
    return g;
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
  CameraMove* move = nullptr;
};

TEST_F(CameraMoveTest, TheWorldMovesWithTheFingerAndStopsAtTheBounds) {
  Make();
  loop.RunFrames(1);
  const float rate = move->swipeRate();
  EXPECT_FLOAT_EQ(rate, static_cast<float>(engine::Screen::width()) / 10.8f);
  move->OnSwipe(Finger(5 * rate));  // the finger up: the camera down, as far
  EXPECT_FLOAT_EQ(Y(), -5);
  // From -5 this would reach 45, so the upper bound has to cut it to 0.
  move->OnSwipe(Finger(-50 * rate));
  EXPECT_FLOAT_EQ(Y(), 0) << "pinned at the top";
  move->OnSwipe(Finger(500 * rate));
  EXPECT_FLOAT_EQ(Y(), move->bottom) << "pinned at the bottom";
}

TEST_F(CameraMoveTest, AFlickGlidesOnUntilABoundOrATouch) {
  // A rate of 0 is tried as well, since the glide must work at that end too.
  for (const float r : {0.2f, 0.0f}) {
    Make(r);
    loop.RunFrames(1);
    move->OnSwipe(Finger(10 * move->swipeRate()));
    // One sixth of a unit in 1/60 s makes 10 units a second, negative because the camera goes
    // against the finger.
    move->OnSwipeEnd(Finger(move->swipeRate() / 6, 1.0f / 60));  // 10 units a second downwards
    EXPECT_FLOAT_EQ(move->speed(), -10);
    loop.RunFor(0.5);
    EXPECT_TRUE(move->gliding()) << "r " << r;
    // The drag left the camera at -10. At full speed half a second would bring it to -15, so -11
    // leaves room for slowing down.
    EXPECT_LT(Y(), -11) << "r " << r;
    const float caught = Y();
    move->OnTouch(engine::Gesture{});
    loop.RunFor(0.2);
    EXPECT_FALSE(move->gliding());
    EXPECT_FLOAT_EQ(Y(), caught) << "a touch stops the camera at once";
    // A flick at the bottom ends at the bound.
    move->OnSwipeEnd(Finger(100 * move->swipeRate() / 60));
    loop.RunFor(2);
    EXPECT_FLOAT_EQ(Y(), move->bottom);
    EXPECT_FALSE(move->gliding());
    move->gameObject().Destroy();
    loop.RunFrames(1);
  }
}

TEST_F(CameraMoveTest, PageKeysAndTheWheelMoveThroughTheInputSystem) {
  Make();
  engine::InputSystem& input = engine::InputSystem::Of(world);
  loop.RunFrames(1);
  input.PushKey(engine::Key::PageDown);
  loop.RunFor(0.4);
  EXPECT_FLOAT_EQ(Y(), -19.2f) << "one restaurant down in 0.3 s";
  input.PushKey(engine::Key::Down);
  // Both keys arrive in the same frame. The page up starts from -19.2 and ends at 0, with nothing
  // left of the other move.
  input.PushKey(engine::Key::PageUp);  // the second replaces the first's move
  loop.RunFor(0.4);
  EXPECT_FLOAT_EQ(Y(), 0);
  input.PushKey(engine::Key::PageUp);
  loop.RunFor(0.4);
  EXPECT_FLOAT_EQ(Y(), 0) << "no page above the first";
  input.PushWheel(-2);
  loop.RunFrames(2);
  EXPECT_FLOAT_EQ(Y(), -2 * CameraMove::kWheelStep);
}

TEST_F(CameraMoveTest, ScreenFitKeepsTheWorld10Point8Wide) {
  engine::Screen::SetSize(1080, 1920);
  // The size is half the visible height: 10.8 / (2 * 1080 / 1920) = 9.6.
  EXPECT_FLOAT_EQ(ScreenFit::SizeFor(1080, 1920), 9.6f);
  Make();
  auto& fit = move->gameObject().AddComponent<ScreenFit>();
  loop.RunFrames(1);
  EXPECT_FLOAT_EQ(move->gameObject().GetComponent<engine::Camera>()->orthographicSize(), 9.6f);
  EXPECT_FLOAT_EQ(move->swipeRate(), 100);
  engine::Screen::SetSize(1920, 1080);  // a window turned on its side
  loop.RunFrames(1);
  // This gives 3.0375, a height of 6.075, and times 1920 / 1080 the width is 10.8 again.
  EXPECT_FLOAT_EQ(move->gameObject().GetComponent<engine::Camera>()->orthographicSize(), 10.8f / (2 * 1920.0f / 1080));
  (void)fit;
}

}  // namespace
}  // namespace ui
