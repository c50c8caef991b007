/*
 * Checks the orthographic camera's arithmetic and how a world picks its main camera. The screen
 * size is static state in Screen, so the conversion test sets it before mapping points, while the
 * fitting test passes its sizes in directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(CameraTest, FittingTheWorldWidthGivesTheExpectedSize) {
  // The width is fixed at 10.8 units and the size is half the visible height. 1080 pixels give
  // 1080 / 10.8 = 100 pixels a unit, so 1920 rows show 19.2 units and the size is 9.6; 2400 rows
  // give 12.
  const struct {
    float w, h, size, ppu;
  } cases[] = {{1080, 1920, 9.6f, 100}, {540, 960, 9.6f, 50}, {1080, 2400, 12.0f, 100}};
  for (const auto& c : cases) {
    const auto p = OrthoProjection::FitWidth({0, 0}, Screen::kWorldWidth, c.w, c.h);
    EXPECT_NEAR(p.orthographicSize, c.size, 1e-4f);
    EXPECT_NEAR(p.pixelsPerUnit(), c.ppu, 1e-3f);
    EXPECT_NEAR(p.visibleSize().x, 10.8f, 1e-4f);
  }
}

TEST_F(CameraTest, WorldAndScreenPointsRoundTrip) {
  GameObject& o = world.CreateObject("Main Camera");
  o.transform().SetLocalPosition({0, 20, -10});
  auto& cam = o.AddComponent<Camera>();
  Screen::SetSize(1080, 1920);
  EXPECT_EQ(cam.WorldToScreenPoint({0, 20, 0}), (Vec2{540, 960}));
  // The camera sits at y 20 and sees 9.6 units below it, so world (-5.4, 10.4) is the bottom-left
  // corner. Screen y therefore grows upwards from 0.
  const Vec2 corner = cam.WorldToScreenPoint({-5.4f, 10.4f, 0});
  EXPECT_NEAR(corner.x, 0, 1e-3f);
  EXPECT_NEAR(corner.y, 0, 1e-3f);
  const Vec3 back = cam.ScreenToWorldPoint({100, 1800});
  const Vec2 again = cam.WorldToScreenPoint(back);
  EXPECT_NEAR(again.x, 100, 1e-3f);
  EXPECT_NEAR(again.y, 1800, 1e-3f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOfThisWorld) {
  EXPECT_EQ(Camera::Main(world), nullptr);
  // Without a camera the projection falls back to a default instead of failing.
  EXPECT_NEAR(Camera::MainProjection(world).orthographicSize, 9.6f, 1e-4f);
  auto& first = world.CreateObject("a").AddComponent<Camera>();
  auto& second = world.CreateObject("b").AddComponent<Camera>();
  World other;
  other.CreateObject("c").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world), &second);
}

}  // namespace
}  // namespace engine
