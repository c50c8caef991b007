#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

class GlyphCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!cache.ready()) GTEST_SKIP() << "no fonts installed";
  }
  GlyphCache cache;
  std::vector<PlacedGlyph> glyphs;
};

TEST_F(GlyphCacheTest, EveryLanguageOfTheGameHasItsCharacters) {
  const char* samples[] = {
      "美味的餐厅 速度 解锁",         // simplified Chinese
      "美味的餐廳 速度 解鎖",         // traditional Chinese
      "Delicious restaurant",        // English
      "Déjà vu, crème brûlée",       // French
      "Nhà hàng ngon tuyệt vời",     // Vietnamese
      "レストランへようこそ",        // Japanese
      "맛있는 레스토랑",             // Korean
      "Größe und Übung",             // German
      "Вкусный ресторан",            // Russian
      "Restaurante saboroso ção",    // Portuguese
      "¡Restaurante español! ñ",     // Spanish
      "Ristorante è perché",         // Italian
      "Heerlijk restaurant ĳ",       // Dutch
      "ร้านอาหารอร่อยมาก",           // Thai
  };
  for (const char* s : samples) {
    glyphs.clear();
    cache.Layout(s, 24, false, TextAlignment::Center, glyphs);
    EXPECT_GT(glyphs.size(), 5u) << s;
  }
  EXPECT_EQ(cache.missingCount(), 0u);
}

TEST_F(GlyphCacheTest, AThaiToneMarkAfterAnUpperVowelSitsAboveIt) {
  cache.Layout("นี้", 40, false, TextAlignment::Left, glyphs);  // letter, upper vowel, tone mark
  ASSERT_EQ(glyphs.size(), 3u);
  const PlacedGlyph &vowel = glyphs[1], &tone = glyphs[2];
  EXPECT_LE(tone.y + tone.height, vowel.y);  // y grows downwards: the tone's bottom is over the vowel's top
  EXPECT_LT(vowel.y + vowel.height, glyphs[0].y + glyphs[0].height);  // the vowel itself stays on the letter
}

TEST_F(GlyphCacheTest, AlignmentPlacesTheLineAroundTheAnchor) {
  const struct {
    TextAlignment alignment;
    float left, right;  // expected sign of the ink's extent
  } cases[] = {{TextAlignment::Left, 0, 1}, {TextAlignment::Right, -1, 0}, {TextAlignment::Center, -1, 1}};
  for (const auto& c : cases) {
    glyphs.clear();
    cache.Layout("Bistro", 30, false, c.alignment, glyphs);
    ASSERT_EQ(glyphs.size(), 6u);
    const float left = glyphs.front().x, right = glyphs.back().x + glyphs.back().width;
    if (c.left == 0) {
      EXPECT_NEAR(left, 0, 4);
    } else if (c.right == 0) {
      EXPECT_NEAR(right, 0, 4);
    } else {
      EXPECT_NEAR(left + right, 0, 4);
    }
    for (std::size_t i = 1; i < glyphs.size(); ++i) EXPECT_GT(glyphs[i].x, glyphs[i - 1].x);
  }
  glyphs.clear();
  cache.Layout("a\na", 30, false, TextAlignment::Left, glyphs);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_GT(glyphs[1].y - glyphs[0].y, 30);  // a line below
}

TEST_F(GlyphCacheTest, EmojiAreColouredAndSizedToTheText) {
  cache.Layout("🍔", 32, false, TextAlignment::Center, glyphs);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_TRUE(glyphs[0].colored);
  EXPECT_LT(glyphs[0].height, 48);
  EXPECT_GT(glyphs[0].height, 20);
}

TEST_F(GlyphCacheTest, AFullAtlasStartsOverWithTheNextFrame) {
  GlyphCache small({}, {}, 64);
  for (const char* s : {"ABCDEFGH", "IJKLMNOP", "QRSTUVWX"}) small.Layout(s, 30, false, TextAlignment::Left, glyphs);
  const auto version = small.version();
  small.BeginFrame();
  EXPECT_NE(small.version(), version);
  glyphs.clear();
  small.Layout("AB", 30, false, TextAlignment::Left, glyphs);
  EXPECT_EQ(glyphs.size(), 2u);
}

// A frame's text that did not fit is drawn whole the next frame, up to the largest size.
TEST_F(GlyphCacheTest, AFullAtlasGrowsUpToItsLargestSize) {
  GlyphCache growing({}, {}, 64, 128);
  const char* lines[] = {"ABCDEFGH", "IJKLMNOP", "QRSTUVWX"};
  for (int frame = 0; frame < 3; ++frame) {
    growing.BeginFrame();
    const std::size_t before = growing.renderedCount();
    for (const char* s : lines) growing.Layout(s, 30, false, TextAlignment::Left, glyphs);
    if (frame == 2) {
      EXPECT_EQ(growing.renderedCount(), before) << "the third frame finds every glyph made";
    }
  }
  EXPECT_EQ(growing.image().width(), 128);
  for (int frame = 0; frame < 3; ++frame) {
    growing.BeginFrame();
    for (const char* s : lines) growing.Layout(s, 60, false, TextAlignment::Left, glyphs);
  }
  EXPECT_EQ(growing.image().width(), 128) << "no larger than the largest";
}

// A picture is a single frame: text that overflowed the atlas is in it all the same.
TEST_F(GlyphCacheTest, AScreenshotShowsTextThatOverflowedTheAtlas) {
  World world;
  world.CreateObject("Main Camera").AddComponent<Camera>().SetBackgroundColor(Color::Black());
  world.CreateObject("label").AddComponent<TextRenderer>("ABCDEFGHIJ", 1.0f);
  auto lit = [&](GlyphCache& font) {
    const Image shot = Screenshot::Capture(world, nullptr, &font, 540, 960);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) count += shot.at(x, y).r > 128 ? 1 : 0;
    return count;
  };
  GlyphCache small({}, {}, 64);
  EXPECT_EQ(lit(small), lit(cache));
  EXPECT_GT(lit(cache), 2000);
}

// A frame whose letters find the atlas full of earlier glyphs is built again once it starts
// over: a single frame (a screenshot) has every letter.
TEST_F(GlyphCacheTest, AFrameThatFindsTheAtlasFullIsBuiltAgainWithEveryLetter) {
  World world;
  world.CreateObject("Main Camera").AddComponent<Camera>().SetBackgroundColor(Color::Black());
  world.CreateObject("label").AddComponent<TextRenderer>("WMW", 1.0f);
  GlyphCache small({}, {}, 128);
  auto lit = [&] {
    const Image shot = Screenshot::Capture(world, nullptr, &small, 540, 960);
    int count = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) count += shot.at(x, y).r > 128 ? 1 : 0;
    return count;
  };
  const int whole = lit();
  ASSERT_GT(whole, 300);
  // Smaller letters, up to one short of filling the atlas: the text's bigger ones find no room.
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  auto fill = [&](int count) {
    int laid = 0;
    for (; laid < count && !small.leftOut(); ++laid)
      small.Layout(letters.substr(static_cast<std::size_t>(laid % 26), 1), 30 + laid / 26, false, TextAlignment::Left, glyphs);
    return laid;
  };
  small.BeginFrame();
  const int room = fill(100);
  ASSERT_TRUE(small.leftOut()) << "the letters fill the atlas";
  small.BeginFrame();
  fill(room - 1);
  ASSERT_FALSE(small.leftOut());
  EXPECT_EQ(lit(), whole);
}

TEST_F(GlyphCacheTest, WorldTextIsDrawnAtItsObject) {
  World world;
  world.CreateObject("Main Camera").AddComponent<Camera>().SetBackgroundColor(Color::Black());
  GameObject& label = world.CreateObject("label");
  label.transform().SetLocalPosition({-3, 4, 0});
  auto& text = label.AddComponent<TextRenderer>("+128", 1.0f);
  text.SetColor({1, 0.9f, 0.2f, 1});
  const Image shot = Screenshot::Capture(world, nullptr, &cache, 540, 960);
  // The label's box around world (-3, 4): pixel column 120, row 280, 50 pixels a unit.
  int lit = 0, litElsewhere = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const bool bright = shot.at(x, y).r > 128;
      const bool near = std::abs(x - 120) < 70 && std::abs(y - 280) < 30;
      (near ? lit : litElsewhere) += bright ? 1 : 0;
    }
  EXPECT_GT(lit, 200);
  EXPECT_EQ(litElsewhere, 0);
}

TEST_F(GlyphCacheTest, HugeTextIsDrawnEnlargedWithoutOverflowingTheAtlas) {
  World world;
  world.CreateObject("Main Camera").AddComponent<Camera>().SetBackgroundColor(Color::Black());
  world.CreateObject("title").AddComponent<TextRenderer>("W", 12.0f);  // 600 pixels high
  LogCapture log;
  const Image shot = Screenshot::Capture(world, nullptr, &cache, 540, 960);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
  int top = shot.height(), bottom = -1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.at(x, y).r > 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GT(bottom - top, 300);
}

// A pulsing label with its scale range has every size of the pulse made when a text is
// first drawn, so the pulse renders no glyph; without the range it renders size after size.
TEST_F(GlyphCacheTest, APulseWithinTheTextsScaleRangeRendersNoGlyph) {
  for (const bool ranged : {true, false}) {
    GlyphCache fresh;
    World world;
    world.CreateObject("Main Camera").AddComponent<Camera>();
    GameObject& label = world.CreateObject("balance");
    auto& text = label.AddComponent<TextRenderer>("", 0.6f);
    if (ranged) text.SetScaleRange(1, 1.3f);
    for (const char* balance : {"12.5Mg", "7.25Bk"}) {  // a new text brings new letters
      label.transform().SetLocalScale({1, 1, 1});
      text.SetText(balance);
      Screenshot::Capture(world, nullptr, &fresh, 540, 960);
      const std::size_t atRest = fresh.renderedCount();
      for (float scale = 1; scale <= 1.3f; scale += 0.025f) {
        label.transform().SetLocalScale({scale, scale, 1});
        Screenshot::Capture(world, nullptr, &fresh, 540, 960);
      }
      if (ranged) {
        EXPECT_EQ(fresh.renderedCount(), atRest) << balance;
      } else {
        EXPECT_GT(fresh.renderedCount(), atRest) << balance;
      }
    }
  }
}

}  // namespace
}  // namespace engine
