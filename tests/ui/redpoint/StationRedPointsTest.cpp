#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIPointerRouter.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/Restaurant.h"
#include "game/scene/RestaurantLayout.h"
#include "support/RewardScene.h"
#include "ui/redpoint/CheckBarRedPoint.h"
#include "ui/redpoint/CheckChefRedpoint.h"
#include "ui/redpoint/MainScreenRedPoints.h"

namespace ui {
namespace {

// A world red point lies on its own station and, on the phone shapes, no widget of the main
// screen or of the offers beside it lies over any part of it. (On a screen as wide as 2:3
// the camera, resting on the restaurant's middle, leaves the whole kitchen row behind the
// handles: no place on a station would be seen there.)
TEST(StationRedPointsTest, EachStationsRedPointSitsOnItAndNoWidgetCoversIt) {
  test::RewardScene scene;
  MainScreenRedPoints::Attach(*scene.screen, *scene.controller);
  game::Restaurant& first = *scene.controller->restaurants.front();
  struct Point {
    std::string name;
    engine::GameObject* dot;
    engine::Vec2 station, halfSize;  // the station's picture, in world units
    float radius;
  };
  std::vector<Point> points;
  for (int i = 0; i < game::Restaurant::kCookHearthCount; ++i) {
    game::CookHearth& hearth = first.GetCookHearthByIndex(i);
    const engine::Vec3 at = hearth.transform().position();
    points.push_back({"chef " + std::to_string(i), hearth.gameObject().Find("RedPoint"), {at.x, at.y}, {0.9f, 0.65f},
                      CheckChefRedpoint::kSize / 2});
  }
  const engine::Vec3 bar = first.Bar().transform().position();
  points.push_back({"bar", first.Bar().gameObject().Find("RedPoint"), {bar.x, bar.y},
                    game::RestaurantLayout::kBarTapSize / 2, CheckBarRedPoint::kSize / 2});

  struct Shape {
    int width, height;
  } shapes[] = {{540, 960}, {608, 1080}, {540, 1170}, {720, 1600}};
  for (const Shape& shape : shapes) {
    engine::Screen::SetSize(shape.width, shape.height);
    scene.Run(1);  // the camera and the screen settle on the first restaurant
    engine::UICanvas::ForEachEnabled(scene.world, [](engine::UICanvas& canvas) { canvas.Layout(); });
    const engine::Camera& camera = *engine::Camera::Main(scene.world);
    for (const Point& p : points) {
      ASSERT_NE(p.dot, nullptr) << p.name;
      const engine::Vec3 at = p.dot->transform().position();
      EXPECT_LE(std::abs(at.x - p.station.x), p.halfSize.x) << p.name;
      EXPECT_LE(std::abs(at.y - p.station.y), p.halfSize.y) << p.name;
      const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height) + ", " + p.name;
      for (const engine::Vec2 edge : {engine::Vec2{0, 0}, {p.radius, 0}, {-p.radius, 0}, {0, p.radius}, {0, -p.radius}}) {
        const engine::Vec2 screen = camera.WorldToScreenPoint(at + engine::Vec3(edge));
        EXPECT_TRUE(screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(shape.width) &&
                    screen.y < static_cast<float>(shape.height))
            << where << " is off the screen";
        const engine::GameObject* over = engine::UIPointerRouter::Raycast(scene.world, screen);
        EXPECT_EQ(over, nullptr) << where << " lies under " << (over ? over->name() : "");
      }
    }
  }
}

}  // namespace
}  // namespace ui
