#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/BeyondViewport.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameTimer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SideArt.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/time/FixedStepDriver.h"

namespace engine {
namespace {

constexpr Rgba kRed{220, 30, 30, 255};
constexpr Rgba kGreen{30, 200, 60, 255};
constexpr Rgba kBack{20, 20, 40, 255};

// A camera over the origin of a 540 x 960 screen: 50 pixels a unit, so world (x, y) is
// pixel column 270 + 50x and row 480 - 50y.
class RenderSystemTest : public ::testing::Test {
 protected:
  RenderSystemTest() {
    atlas.Add("Red", Image(8, 8, kRed));
    atlas.Add("Green", Image(8, 8, kGreen));
    auto& cam = world.CreateObject("Main Camera").AddComponent<Camera>();
    cam.SetBackgroundColor(kBack.ToColor());
  }

  SpriteRenderer& Square(const char* picture, Vec2 at, const char* layer = "Default", int order = 0,
                         GameObject* parent = nullptr) {
    GameObject& o = parent ? parent->AddChild(picture) : world.CreateObject(picture);
    o.transform().SetLocalPosition(Vec3(at, 0));
    auto& sr = o.AddComponent<SpriteRenderer>(Sprite(picture, {2, 2}));
    sr.SetSortingLayerName(layer);
    sr.SetSortingOrder(order);
    return sr;
  }
  Image Shot() { return Screenshot::Capture(world, &atlas, nullptr, 540, 960); }
  static Rgba At(const Image& image, Vec2 world) {
    return image.at(static_cast<int>(270 + 50 * world.x), static_cast<int>(480 - 50 * world.y));
  }

  World world;
  TextureAtlas atlas{64, 64};
};

TEST_F(RenderSystemTest, SpritesLandWhereTheCameraPutsThem) {
  Square("Red", {2, 3});
  const Image shot = Shot();
  EXPECT_EQ(At(shot, {2, 3}), kRed);
  EXPECT_EQ(At(shot, {2.9f, 3.9f}), kRed);
  EXPECT_EQ(At(shot, {3.1f, 3}), kBack);
  EXPECT_EQ(At(shot, {0, 0}), kBack);
}

// A picture wider than the screen (a television's window): the game in the middle, cut at
// its edges, the bars in the wall's tones with the trim along the game, and what is marked
// BeyondViewport drawn out on the bars.
TEST_F(RenderSystemTest, AWideWindowShowsTheWallBesideTheGameAndWhatIsMarkedBeyondIt) {
  const Rgba wall{200, 100, 40, 255}, trim{240, 240, 240, 255};
  world.Find("Main Camera")->GetComponent<Camera>()->SetSideColors(wall.ToColor(), trim.ToColor());
  Square("Red", {-6.5f, 0});  // 270 - 325 = -55: left of the screen
  GameObject& beyond = world.CreateObject("Beyond");
  beyond.AddComponent<BeyondViewport>();
  Square("Green", {-6.5f, 4}, "Default", 0, &beyond);
  Square("Red", {0, 0});
  const int left = 500;
  const Image shot = Screenshot::Capture(world, &atlas, nullptr, 540, 960, {1540, 960});
  ASSERT_EQ(shot.width(), 1540);
  EXPECT_EQ(shot.at(left + 270, 480), kRed) << "the game, moved to the middle";
  EXPECT_EQ(shot.at(left - 55, 480 - 200), kGreen) << "beyond the viewport, on the bar";
  const Rgba bar = shot.at(left - 55, 480);
  EXPECT_TRUE(bar == SideArt::WallTone(wall, false) || bar == SideArt::WallTone(wall, true)) << "cut at the edge";
  EXPECT_EQ(shot.at(left - 3, 100), trim);
  EXPECT_EQ(shot.at(left + 540 + 3, 100), trim);
  EXPECT_LT(SideArt::WallTone(wall, true).r, wall.r) << "the bars stay darker than the room";
}

TEST_F(RenderSystemTest, LayerThenOrderThenHierarchyDecidesWhatIsOnTop) {
  const struct {
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    Rgba top;
  } cases[] = {
      {"Default", 0, "Default", 0, kGreen},     // equal: the later in the hierarchy
      {"Default", 5, "Default", 0, kRed},       // a higher order
      {"HumanFood", 0, "TableFood", 99, kRed},  // a later layer beats any order
      {"TableFood", 0, "HumanFood", -5, kGreen},
  };
  for (const auto& c : cases) {
    GameObject& root = world.CreateObject("root");
    Square("Red", {0, 0}, c.firstLayer, c.firstOrder, &root);
    Square("Green", {0, 0}, c.secondLayer, c.secondOrder, &root);
    EXPECT_EQ(At(Shot(), {0, 0}), c.top) << c.firstLayer << c.firstOrder << c.secondLayer << c.secondOrder;
    root.Destroy();
    FixedStepDriver(world).RunFrames(1);
  }
}

TEST_F(RenderSystemTest, TintAlphaRotationAndHiddenSprites) {
  auto& half = Square("Green", {0, 0});
  half.SetColor({1, 1, 1, 0.5f});
  auto& turned = Square("Red", {-3, -3});
  turned.transform().SetLocalScale({2, 0.25f, 1});  // 4 wide, half a unit high
  turned.transform().SetLocalRotation(90);          // now half a unit wide, 4 high
  Square("Red", {3, -3}).SetEnabled(false);
  const Image shot = Shot();
  const Rgba mixed = At(shot, {0, 0});
  EXPECT_NEAR(mixed.g, (kGreen.g + kBack.g) / 2, 2);
  EXPECT_NEAR(mixed.r, (kGreen.r + kBack.r) / 2, 2);
  EXPECT_EQ(At(shot, {-3, -1.2f}), kRed);
  EXPECT_EQ(At(shot, {-2.5f, -3}), kBack);
  EXPECT_EQ(At(shot, {3, -3}), kBack);
}

TEST_F(RenderSystemTest, OneAtlasMeansOneDrawCallAndMissingPicturesAreLoggedOnce) {
  NullRenderer null;
  RenderSystem system(world, null);
  system.SetArt(&atlas);
  for (int i = 0; i < 50; ++i) Square(i % 2 ? "Red" : "Green", {static_cast<float>(i % 5) - 2, 0});
  Square("Red", {100, 100});  // off screen: culled
  LogCapture log;
  auto& missing = Square("Nowhere", {0, 1});
  FixedStepDriver loop(world);
  loop.RunFrames(3);
  EXPECT_EQ(null.frames(), 3u);
  EXPECT_EQ(system.stats().drawCalls, 1u);
  EXPECT_EQ(system.stats().quads, 50u);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  missing.gameObject().Destroy();
}

TEST_F(RenderSystemTest, ScreenshotFileIsAPng) {
  Square("Red", {0, 0});
  const auto path = std::filesystem::temp_directory_path() / "bistro-shot-test.png";
  ASSERT_TRUE(Screenshot::Save(world, &atlas, nullptr, 540, 960, path));
  std::ifstream file(path, std::ios::binary);
  std::string head(8, '\0');
  file.read(head.data(), 8);
  EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  std::filesystem::remove(path);
  EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);  // the screen size is given back
}

TEST_F(RenderSystemTest, NineSlicedSpritesKeepTheirEdgesWhileTheMiddleStretches) {
  Image framed(8, 8, kRed);  // a red picture with a two-texel green rim
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) framed.at(x, y) = kGreen;
  atlas.Add("Framed", framed);
  auto& sr = Square("Framed", {0, 0});
  sr.SetSize({6, 4});
  sr.SetSlice(0.25f, 0.5f);  // the rim: a quarter of the picture, drawn half a unit wide
  const Image shot = Shot();
  EXPECT_EQ(At(shot, {-2.8f, 0}), kRed);    // inside the left rim (x from -3 to -2.5)
  EXPECT_EQ(At(shot, {-2.3f, 0}), kGreen);  // the middle starts at -2.5
  EXPECT_EQ(At(shot, {2.3f, 1.3f}), kGreen);
  EXPECT_EQ(At(shot, {2.3f, 1.7f}), kRed);  // the top rim from 1.5 to 2
  EXPECT_EQ(At(shot, {0, 2.2f}), kBack);
}

// The pixels of the 8 x 8 unit box around the origin that differ from the background.
long Drawn(const Image& shot, Rgba* sample = nullptr, bool* uniform = nullptr) {
  long drawn = 0;
  for (int y = 280; y < 680; ++y)
    for (int x = 70; x < 470; ++x) {
      const Rgba p = shot.at(x, y);
      if (p == kBack) continue;
      if (sample && drawn == 0) *sample = p;
      if (uniform && sample && p != *sample) *uniform = false;
      ++drawn;
    }
  return drawn;
}

TEST_F(RenderSystemTest, RadialFillsShowTheirShareOfARoundPicture) {
  Image disc(32, 32, {0, 0, 0, 0});
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (std::hypot(x + 0.5f - 16, y + 0.5f - 16) < 15) disc.at(x, y) = kGreen;
  atlas.Add("Disc", disc);
  auto& sr = Square("Disc", {0, 0});
  sr.SetSize({8, 8});
  const double whole = static_cast<double>(Drawn(Shot()));
  ASSERT_GT(whole, 100000);
  for (float amount : {0.0f, 0.25f, 0.5f, 0.8f, 1.0f}) {
    sr.SetRadialFill(RadialFill{amount});
    EXPECT_NEAR(static_cast<double>(Drawn(Shot())) / whole, amount, 0.01) << amount;
  }
  // A quarter clockwise from the top is the top-right quarter; counter-clockwise the top-left.
  sr.SetRadialFill(RadialFill{0.25f});
  Image shot = Shot();
  EXPECT_EQ(At(shot, {1.5f, 1.5f}), kGreen);
  EXPECT_EQ(At(shot, {-1.5f, 1.5f}), kBack);
  EXPECT_EQ(At(shot, {1.5f, -1.5f}), kBack);
  sr.SetRadialFill(RadialFill{0.25f, false});
  shot = Shot();
  EXPECT_EQ(At(shot, {-1.5f, 1.5f}), kGreen);
  EXPECT_EQ(At(shot, {1.5f, 1.5f}), kBack);
  // From the bottom, clockwise: the bottom-left quarter.
  sr.SetRadialFill(RadialFill{0.25f, true, false});
  shot = Shot();
  EXPECT_EQ(At(shot, {-1.5f, -1.5f}), kGreen);
  EXPECT_EQ(At(shot, {1.5f, -1.5f}), kBack);
}

TEST_F(RenderSystemTest, AFullRadialFillCoversItsPictureOnceWithoutSeams) {
  auto& sr = Square("Red", {0, 0});
  sr.SetSize({7, 5});
  sr.SetColor({1, 1, 1, 0.5f});  // a pixel drawn twice, or missed, would show
  Rgba plain{}, swept{};
  bool plainUniform = true, sweptUniform = true;
  const long quad = Drawn(Shot(), &plain, &plainUniform);
  sr.SetRadialFill(RadialFill{1});
  const long fan = Drawn(Shot(), &swept, &sweptUniform);
  EXPECT_TRUE(plainUniform);
  EXPECT_TRUE(sweptUniform);
  EXPECT_EQ(swept, plain);
  EXPECT_NEAR(static_cast<double>(fan), static_cast<double>(quad), 0.002 * static_cast<double>(quad));
}

TEST(FrameTimerTest, PercentilesByNearestRank) {
  FrameTimer timer;
  EXPECT_EQ(timer.Median(), 0);
  for (int i = 1; i <= 100; ++i) timer.Add(i / 1000.0, static_cast<std::size_t>(i % 3));
  EXPECT_DOUBLE_EQ(timer.Median(), 0.050);
  EXPECT_DOUBLE_EQ(timer.Percentile(99), 0.099);
  EXPECT_DOUBLE_EQ(timer.Percentile(100), 0.100);
  EXPECT_EQ(timer.MaxDrawCalls(), 2u);
  EXPECT_NE(timer.Summary().find("median 50.000 ms"), std::string::npos);
}

}  // namespace
}  // namespace engine
