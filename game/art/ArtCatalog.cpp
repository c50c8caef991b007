/*
 * Paints the game's pictures in code and hands them out by name, such as "Food/Pizza" or
 * "Room/thai". MakeBook registers each name with a size in units and a painter, a function that
 * gets a canvas and u, the number of pixels per unit, so one painter serves different resolutions.
 * ArtCatalog::Book builds that book on its first call and shares it, and Get and Has look names up
 * in it. Customer, Chef and Dish turn game indexes into picture names, so the name patterns and
 * counts there must agree with MakeBook. The painters read constant tables (themes, customers,
 * foods) and depend on drawing order, since later shapes cover earlier ones.
 */
#include "game/art/ArtCatalog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "engine/art/Canvas.h"
#include "engine/art/EmojiPainter.h"
#include "engine/core/Log.h"
#include "engine/render/Rgba.h"
#include "game/scene/RestaurantLayout.h"

namespace game {
namespace {

using engine::Canvas;
using engine::Color;
using engine::EmojiPainter;
using engine::Image;
using engine::Paint;
using engine::Rgba;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// Splits 0xRRGGBB into channels from 0 to 1; alpha is a separate argument and bits above the lower
// 24 are ignored. Hex(0xF2C14E) gives about 0.949, 0.757, 0.306 with alpha 1.
constexpr Color Hex(std::uint32_t rgb, float a = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, a};
}
// Multiplies the three colour channels and keeps alpha. Each channel is capped at 1 on its own, so
// a bright colour drifts towards white instead of overflowing: 0xF7F7F7 by 1.08 would be about
// 1.05 and becomes 1. Black stays black for any factor.
Color Shade(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }
Paint Solid(Color c) { return Paint::Solid(c); }
Paint Solid(std::uint32_t rgb, float a = 1) { return Paint::Solid(Hex(rgb, a)); }
// Lit from the top-left: lighter above, darker below, across the box.
Paint Lit(Color c, Vec2 min, Vec2 max, float spread = 0.18f) {
  // The default spread of 0.18 runs from 1.18 times the colour at min to 0.82 times at max. Pale
  // colours are passed with a smaller spread, because their lighter end would soon reach the cap
  // in Shade.
  return Paint::Linear(Shade(c, 1 + spread), min, Shade(c, 1 - spread), max);
}
// A stable pseudo-random value in [0, 1) for integer coordinates (wood grain, tile shades).
float Hash(int a, int b) {
  // The casts to unsigned make overflow wrap in a defined way and let negative coordinates
  // through, which the floor below the room's middle needs. The result depends on a and b alone,
  // so a tile keeps its shade each time the room is painted.
  std::uint32_t h = static_cast<std::uint32_t>(a) * 374761393u + static_cast<std::uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Only 16 bits are kept, so the largest result is 65535 / 65536 and 1 is not reached.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65536.0f;
}

// An emoji as big as fits in the box at (centre, height), or the fallback when there is none.
void EmojiOr(Canvas& c, char32_t emoji, Vec2 centre, float height, const std::function<void()>& fallback) {
  // The height is in pixels here, not units, and is rounded to a whole number for the renderer. An
  // empty image is the sign that the emoji could not be drawn; the fallback then runs at once,
  // inside this call, so callers may capture their locals by reference.
  const Image picture = EmojiPainter::Render(emoji, static_cast<int>(std::lround(height)));
  if (picture.empty()) {
    fallback();
    return;
  }
  // Stamp takes the top-left corner, so half of the picture's real size is taken off the centre.
  // The real width is used because it need not equal the height that was asked for.
  c.Stamp(picture, static_cast<int>(std::lround(centre.x - static_cast<float>(picture.width()) / 2)),
          static_cast<int>(std::lround(centre.y - static_cast<float>(picture.height()) / 2)));
}

// ------------------------------------------------------------------ rooms

enum class Floor { Planks, Checker, Tiles, Tatami };

// The look of one restaurant. The cuisine string is both the lookup key of Walls and Dish and the
// switch that picks the decor in PaintWallDecor. The A and B colours alternate between
// neighbouring tiles, and kitchenB and floorB also give, darkened, the colour of most seams. The
// string views must point at literals or other text that outlives the table.
struct Theme {
  std::string_view cuisine;
  Color wallTop, wallBottom, trim, accent;
  Floor floor;
  Color floorA, floorB;
  Color kitchenA, kitchenB;
  char32_t emblem;
  std::array<std::string_view, 12> menu;  // three rows of four, as ArtCatalog::Dish reads them
};

// Built on the first call and kept until the program ends, so MakeBook's painters can hold
// references to its entries. Menu names must occur in kFoods, because Dish makes a food picture's
// name out of them. The "american" entry has to stay: Walls and Dish call themselves with it for
// an unknown cuisine and would not stop without it.
const std::array<Theme, 8>& Themes() {
  static const std::array<Theme, 8> themes = {{
      {"chinese", Hex(0xB3261E), Hex(0x7E1712), Hex(0x5A2A12), Hex(0xF2C14E), Floor::Planks, Hex(0x8B5A2B), Hex(0x774A22),
       Hex(0xEADBB8), Hex(0xCDB78C), 0x1F3EE,
       {"Chicken", "Pepper", "Bacon", "Meat", "Mooncake", "Dango", "Mango", "Pie", "Meat", "Garlic", "Mushroom", "Pepper"}},
      {"japanese", Hex(0xEFE6D0), Hex(0xD9CCAA), Hex(0x5B4126), Hex(0xC0392B), Floor::Tatami, Hex(0xCFC38D), Hex(0xBFB27B),
       Hex(0xDCDCDC), Hex(0xC3C3C3), 0x1F5FB,
       {"Sushi", "Ramen", "Shrimp", "Steak", "Dango", "Pancake", "IceCream", "Fish", "Meat", "Leafy", "Oden", "Mushroom"}},
      {"korean", Hex(0x3C5A73), Hex(0x2A4256), Hex(0x8A6A3F), Hex(0xD9534F), Floor::Tiles, Hex(0xD8A86C), Hex(0xC9975C),
       Hex(0xECECEC), Hex(0xCDCDCD), 0x1F962,
       {"Rice", "Chicken", "Spaghetti", "Meat", "IceCream", "Pancake", "Cookie", "Fish", "Bacon", "Pepper", "Chicken", "Potato"}},
      {"english", Hex(0x2F5D50), Hex(0x22463C), Hex(0x5C3A21), Hex(0xD4AF37), Floor::Planks, Hex(0x6E4B2A), Hex(0x5D3E22),
       Hex(0xF2F2F2), Hex(0x2B2B2B), 0x1F482,
       {"Fish", "Pie", "Egg", "Steak", "Bread", "Pudding", "IceCream", "Cake", "Potato", "Meat", "Bacon", "Carrot"}},
      {"american", Hex(0xC0392B), Hex(0x962D22), Hex(0xEDEDED), Hex(0x3FA9F5), Floor::Checker, Hex(0xF4F4F4), Hex(0x262626),
       Hex(0xDADADA), Hex(0xB8B8B8), 0x1F5FD,
       {"Burger", "HotDog", "Meat", "Steak", "Pie", "Chocolate", "Cake", "Pancake", "Corn", "Pepper", "Shrimp", "Bacon"}},
      {"italian", Hex(0xC8643B), Hex(0xA34E2C), Hex(0x6B3B1F), Hex(0x2E8B57), Floor::Tiles, Hex(0xD9C29D), Hex(0xC8AF87),
       Hex(0xF1EAD6), Hex(0xDACDAE), 0x1F355,
       {"Pizza", "Spaghetti", "Cheese", "Mushroom", "Cake", "Pudding", "IceCream", "Croissant", "Tomato", "Bread", "Shrimp", "Meat"}},
      {"thai", Hex(0x1F7A6D), Hex(0x145A50), Hex(0xE0B04B), Hex(0xE0B04B), Floor::Planks, Hex(0xA0522D), Hex(0x8C4626),
       Hex(0xE6E6E6), Hex(0xCCCCCC), 0x1F418,
       {"Spaghetti", "Curry", "Rice", "Meat", "Mango", "IceCream", "Pancake", "Pudding", "Shrimp", "Coconut", "Leafy", "Meat"}},
      {"egyptian", Hex(0xDDB673), Hex(0xC49A55), Hex(0x2A4D9B), Hex(0xE8C25A), Floor::Tiles, Hex(0xE3C98F), Hex(0xD3B674),
       Hex(0xEFE2C4), Hex(0xDBCA9E), 0x1F42B,
       {"Rice", "Flatbread", "Falafel", "Chicken", "Cake", "Pudding", "Pie", "Cookie", "Leafy", "Onion", "Tomato", "Kebab"}},
  }};
  return themes;
}

// Room-local coordinates have their origin in the middle of the room with y growing upwards. The
// decor, skirting and side walls below use the literals 5.4 and 9.6 for the room's edges, so a
// change of its size must be carried over to them.
constexpr float kRoomW = RestaurantLayout::kWidth, kRoomH = RestaurantLayout::kHeight;
constexpr float kWallY = RestaurantLayout::kBackWallY, kKitchenY = RestaurantLayout::kKitchenY;

// Gives the colour of one floor point by finding its tile (a whole index) and its place within
// that tile (a fraction from 0 to 1). Seams are tested first, then the two colours alternate by
// the parity of the indexes. The lightness factor goes through Shade, so a factor above 1 is
// harmless.
Rgba FloorPixel(const Theme& t, float x, float y) {
  // x: room units from the left wall; y: from the room's middle.
  auto mix = [](Color c, float k) { return Rgba::From(Shade(c, k)); };
  // Tested before the theme's floor, so the kitchen has the same square tiles in each cuisine and
  // only their colours differ.
  if (y >= kKitchenY) {  // kitchen: square tiles with grout
    const float s = 0.9f;
    const int i = static_cast<int>(std::floor(x / s)), j = static_cast<int>(std::floor(y / s));
    const float fx = x / s - static_cast<float>(i), fy = y / s - static_cast<float>(j);
    // Grout is drawn on two sides of a tile, 0.04 * 0.9 = 0.036 units wide; the neighbours supply
    // the other two sides. Drawing it on four sides would double the lines.
    if (fx < 0.04f || fy < 0.04f) return mix(t.kitchenB, 0.75f);
    // Hash moves each tile's lightness between 0.97 and 1.03, so that the two colours do not look
    // printed.
    return mix((i + j) % 2 ? t.kitchenA : t.kitchenB, 0.97f + 0.06f * Hash(i, j));
  }
  switch (t.floor) {
    case Floor::Planks: {
      const float h = 0.45f;
      // floor, not a plain cast, because y is negative below the room's middle. For y = -0.1 the
      // row is -1 and fy about 0.78; a cast would give row 0 and a negative fy, which the seam
      // test would take for a seam.
      const int row = static_cast<int>(std::floor(y / h));
      const float fy = y / h - static_cast<float>(row);
      // Shifts the rows by thirds of the 2.7 plank length, so end joints of neighbouring rows do
      // not line up. Negative rows get negative shifts, and -0.9 falls on the same joints as 1.8,
      // so the stagger goes on below the middle.
      const float offset = static_cast<float>(row % 3) * 0.9f;
      const int col = static_cast<int>(std::floor((x + offset) / 2.7f));
      const float fx = (x + offset) / 2.7f - static_cast<float>(col);
      // The two limits differ because a plank is long and thin: 0.06 * 0.45 = 0.027 and 0.012 *
      // 2.7 = 0.032 units, so seams look about equally wide in both directions.
      if (fy < 0.06f || fx < 0.012f) return mix(t.floorB, 0.62f);
      // The inner sine bends the waves of the outer one so the grain looks uneven; row and col
      // shift it from plank to plank. It changes lightness by at most 0.03 either way.
      const float grain = 0.03f * std::sin((x * 7.0f + static_cast<float>(row) * 3.1f) + 4 * std::sin(x * 1.3f + static_cast<float>(col)));
      return mix((row + col) % 2 ? t.floorA : t.floorB, 0.94f + 0.1f * Hash(row, col) + grain);
    }
    case Floor::Checker: {
      const float s = 0.9f;
      const int i = static_cast<int>(std::floor(x / s)), j = static_cast<int>(std::floor(y / s));
      // No seams and no Hash here: the pattern stays two flat colours. The parity test asks for
      // non-zero rather than 1, since % gives -1 for an odd negative sum.
      return mix((i + j) % 2 ? t.floorA : t.floorB, 1.0f);
    }
    case Floor::Tiles: {
      const float s = 1.2f;
      const int i = static_cast<int>(std::floor(x / s)), j = static_cast<int>(std::floor(y / s));
      const float fx = x / s - static_cast<float>(i), fy = y / s - static_cast<float>(j);
      if (fx < 0.03f || fy < 0.03f) return mix(t.floorB, 0.7f);
      // The sum of the two distances from the tile's centre makes a square standing on its corner.
      // It reaches 0.18 * 1.2 = 0.216 units from the centre and takes the accent colour in place
      // of the tile's own.
      const bool diamond = std::abs(fx - 0.5f) + std::abs(fy - 0.5f) < 0.18f;
      return mix(diamond ? t.accent : ((i + j) % 2 ? t.floorA : t.floorB), 0.96f + 0.06f * Hash(i, j));
    }
    case Floor::Tatami: {
      const float w = 1.8f, h = 0.9f;
      const int row = static_cast<int>(std::floor(y / h));
      // Odd rows move by half a mat, 0.9 of 1.8, like bricks. For a negative odd row, row % 2 is
      // -1, which still counts as true.
      const float offset = row % 2 ? 0.9f : 0.0f;
      const int col = static_cast<int>(std::floor((x + offset) / w));
      const float fx = (x + offset) / w - static_cast<float>(col), fy = y / h - static_cast<float>(row);
      // The dark border is the same width both ways: 0.025 * 1.8 and 0.05 * 0.9 are both 0.045
      // units.
      if (fx < 0.025f || fy < 0.05f) return mix(Hex(0x3D3A2A), 1.0f);
      // Fine horizontal stripes, one about each 0.07 units (2 pi / 90), changing lightness by at
      // most 0.03.
      const float weave = 0.03f * std::sin(y * 90.0f);
      return mix((row + col) % 2 ? t.floorA : t.floorB, 0.97f + weave);
    }
  }
  // Reached only for a value outside the enumeration, as each of the four cases returns.
  return {};
}

// Draws the decor of one cuisine over the finished wall. P turns room-local coordinates into
// pixels and flips y, so the first corner passed to a box has the larger y: it is the top-left one
// in the picture. Lengths and radii do not pass through P and are multiplied by u instead. A
// cuisine that matches no branch keeps a bare wall.
void PaintWallDecor(Canvas& c, const Theme& t, float u, const std::function<Vec2(float, float)>& P) {
  const std::string_view k = t.cuisine;
  // Windows along the back wall (skipped where the theme's decor takes the wall).
  auto window = [&](float cx) {
    // A pane 1.4 units wide and 0.95 high around cx. The trim is painted first as a box 0.08
    // larger on each side, then the glass over it, so what is left showing is the frame; the
    // crossbars come last.
    const Vec2 a = P(cx - 0.7f, 9.3f), b = P(cx + 0.7f, 8.35f);
    c.RoundRect(a - Vec2{0.08f * u, 0.08f * u}, b + Vec2{0.08f * u, 0.08f * u}, 0.1f * u, Solid(t.trim));
    c.RoundRect(a, b, 0.06f * u, Paint::Linear(Hex(0xBFE3F5), a, Hex(0x7FB8D8), b));
    c.Line({(a.x + b.x) / 2, a.y}, {(a.x + b.x) / 2, b.y}, 0.06f * u, Solid(t.trim));
    c.Line({a.x, (a.y + b.y) / 2}, {b.x, (a.y + b.y) / 2}, 0.06f * u, Solid(t.trim));
  };
  if (k == "chinese") {
    for (float x : {-4.2f, -1.4f, 1.4f, 4.2f}) {  // red lanterns with gold caps and tassels
      const Vec2 centre = P(x, 8.85f);
      c.Line(P(x, 9.6f), P(x, 9.25f), 0.04f * u, Solid(0x3A2A10));
      // The body is 0.34 units high to each side of 8.85, so it ends at 9.19 and 8.51. The gold
      // caps, drawn after it and the ribs, cover those ends.
      c.Ellipse(centre, {0.42f * u, 0.34f * u}, Paint::Radial(Hex(0xFF5A3C), centre - Vec2{0.1f * u, 0.1f * u}, Hex(0xB3150F), 0.45f * u));
      for (float dx : {-0.2f, 0.0f, 0.2f}) c.Line(P(x + dx, 9.17f), P(x + dx * 1.1f, 8.53f), 0.025f * u, Solid(0x8E1A10));
      c.RoundRect(P(x - 0.2f, 9.25f), P(x + 0.2f, 9.15f), 0.03f * u, Solid(t.accent));
      c.RoundRect(P(x - 0.2f, 8.55f), P(x + 0.2f, 8.45f), 0.03f * u, Solid(t.accent));
      c.Line(P(x, 8.45f), P(x, 8.2f), 0.05f * u, Solid(t.accent));
    }
  } else if (k == "japanese") {
    const Vec2 a = P(-5.2f, 9.45f), b = P(5.2f, 8.15f);  // shoji screens
    c.Rect(a, b, Solid(Hex(0xF7F1E1)));
    // The limit is 5.21, not 5.2, because x is summed in floats: sixteen steps of 0.65 lead to
    // 5.2, and a small rounding error must not drop the last bar.
    for (float x = -5.2f; x <= 5.21f; x += 0.65f) c.Line(P(x, 9.45f), P(x, 8.15f), 0.05f * u, Solid(t.trim));
    for (float y = 8.15f; y <= 9.46f; y += 0.43f) c.Line(P(-5.2f, y), P(5.2f, y), 0.05f * u, Solid(t.trim));
    c.Circle(P(0, 8.8f), 0.42f * u, Solid(Hex(0xC0392B)));
    for (float x : {-3.9f, -2.6f, 2.6f, 3.9f}) {  // indigo noren over the kitchen line
      c.RoundRect(P(x - 0.55f, 8.05f), P(x + 0.55f, 7.35f), 0.05f * u, Solid(Hex(0x24395E)));
      c.Circle(P(x, 7.72f), 0.16f * u, Solid(Hex(0xF2F2F2)));
    }
  } else if (k == "korean") {
    // Each step of 1.35 holds a post 0.12 wide and a panel from 0.12 to 1.23; the remaining 0.12
    // before the next post shows the wall.
    for (float x = -5.4f; x < 5.4f; x += 1.35f) {  // lattice panels between wooden posts
      const Vec2 a = P(x + 0.12f, 9.4f), b = P(x + 1.23f, 8.2f);
      c.Rect(a, b, Solid(Hex(0xF3E9D2)));
      for (float gx = x + 0.12f; gx <= x + 1.24f; gx += 0.28f) c.Line(P(gx, 9.4f), P(gx, 8.2f), 0.035f * u, Solid(t.trim));
      for (float gy = 8.2f; gy <= 9.41f; gy += 0.3f) c.Line(P(x + 0.12f, gy), P(x + 1.23f, gy), 0.035f * u, Solid(t.trim));
      // Painted after the panel and its lattice, so the post's edge stays straight over the ends
      // of the bars.
      c.Rect(P(x, 9.6f), P(x + 0.12f, 8.0f), Solid(Shade(t.trim, 0.8f)));
    }
  } else if (k == "english") {
    window(-3.6f);
    window(3.6f);
    const Vec2 a = P(-1.6f, 9.4f), b = P(1.6f, 8.2f);  // brick fireplace with a fire
    c.Rect(a, b, Solid(Hex(0x9C4A2F)));
    // Bricks repeat each 0.4 units and lose 0.02 on each side to the mortar, which is the darker
    // box beneath. std::min cuts the last brick at the fireplace's edge: one starting at 1.4 ends
    // at 1.6 instead of 1.78.
    for (float y = 8.2f; y < 9.4f; y += 0.2f)
      for (float x = -1.6f + (static_cast<int>((y - 8.2f) / 0.2f) % 2 ? 0.2f : 0.0f); x < 1.6f; x += 0.4f)
        c.RoundRect(P(x + 0.02f, y + 0.18f), P(std::min(x + 0.38f, 1.6f), y + 0.02f), 0.02f * u, Solid(Hex(0xB5563A)));
    // The dark opening covers the bricks painted before it, and the flames then go on top, fading
    // to an alpha of 0.2 at their edge so the opening shows through.
    c.RoundRect(P(-0.8f, 8.9f), P(0.8f, 8.2f), 0.3f * u, Solid(Hex(0x1E1410)));
    c.Ellipse(P(0, 8.45f), {0.5f * u, 0.22f * u}, Paint::Radial(Hex(0xFFE07A), P(0, 8.4f), Hex(0xE8541E, 0.2f), 0.5f * u));
  } else if (k == "american") {
    // Paints 0.3 of each 0.6 units; the wall's own colour makes the other half of the stripe.
    for (float x = -5.4f; x < 5.4f; x += 0.6f)  // a diner stripe and neon stars
      c.Rect(P(x, 8.35f), P(x + 0.3f, 8.0f), Solid(Hex(0xF4F4F4)));
    window(-3.8f);
    window(3.8f);
    const Vec2 sign = P(0, 8.9f);
    c.RoundRect(sign - Vec2{1.5f * u, 0.4f * u}, sign + Vec2{1.5f * u, 0.4f * u}, 0.2f * u, Solid(Hex(0x1B2A3A)));
    c.RoundRectOutline(sign - Vec2{1.4f * u, 0.3f * u}, sign + Vec2{1.4f * u, 0.3f * u}, 0.15f * u, 0.06f * u, Solid(t.accent));
    for (int i = 0; i < 3; ++i) {
      const Vec2 s = sign + Vec2{(static_cast<float>(i) - 1) * 0.8f * u, 0};
      std::vector<Vec2> star;
      // Ten corners, 36 degrees apart, alternate between the outer radius 0.24 and the inner 0.1,
      // which gives five points. The sine is negated because y grows downwards in pixels: corner
      // 0, at 90 degrees, lands straight above the centre.
      for (int p = 0; p < 10; ++p) {
        const float r = (p % 2 ? 0.1f : 0.24f) * u, a = kPi / 2 + static_cast<float>(p) * kPi / 5;
        star.push_back(s + Vec2{std::cos(a) * r, -std::sin(a) * r});
      }
      c.Polygon(star, Solid(i == 1 ? Hex(0xFF4F8B) : Hex(0xFFD93D)));
    }
  } else if (k == "italian") {
    const std::array<Color, 3> flag = {Hex(0x2E8B57), Hex(0xF5F5F5), Hex(0xCE2B37)};
    // Counting strips by a whole number gives exactly eighteen, 18 * 0.6 = 10.8 units from wall to
    // wall, and the same index picks the colour in turn.
    for (int i = 0; i < 18; ++i) {  // an awning in the three colours
      const float x = -5.4f + static_cast<float>(i) * 0.6f;
      c.Polygon({P(x, 9.6f), P(x + 0.6f, 9.6f), P(x + 0.6f, 9.15f), P(x + 0.3f, 9.0f), P(x, 9.15f)}, Solid(flag[static_cast<std::size_t>(i % 3)]));
    }
    window(-3.2f);
    window(3.2f);
    for (float x = -5.0f; x < 5.2f; x += 0.5f)  // a vine along the trim
      c.Ellipse(P(x, 8.1f + 0.08f * std::sin(x * 3)), {0.16f * u, 0.09f * u}, Solid(Hex(0x3C8D3C)));
  } else if (k == "thai") {
    for (float x : {-3.6f, 0.0f, 3.6f}) {  // golden temple roofs
      // The gold gable goes first and the smaller red one over it, leaving a gold border; the two
      // short lines then turn the eaves upwards.
      c.Polygon({P(x - 1.2f, 8.3f), P(x, 9.5f), P(x + 1.2f, 8.3f)}, Solid(t.accent));
      c.Polygon({P(x - 0.8f, 8.3f), P(x, 9.1f), P(x + 0.8f, 8.3f)}, Solid(Hex(0xB3262A)));
      c.Line(P(x - 1.2f, 8.3f), P(x - 1.45f, 8.55f), 0.08f * u, Solid(t.accent));
      c.Line(P(x + 1.2f, 8.3f), P(x + 1.45f, 8.55f), 0.08f * u, Solid(t.accent));
    }
  } else if (k == "egyptian") {
    // x carries rounding errors from the repeated sum, so 0.5 is added before the cast to round to
    // the nearest strip number. A strip at 2.9999 counts as 3; cut down to 2 it would repeat its
    // neighbour's colour.
    for (float x = -5.4f; x < 5.4f; x += 0.4f)  // lapis and gold bands, pyramids between
      c.Rect(P(x, 8.3f), P(x + 0.2f, 8.12f), Solid(static_cast<int>((x + 5.4f) / 0.4f + 0.5f) % 2 ? t.trim : t.accent));
    for (float x : {-3.4f, 0.0f, 3.4f}) {
      c.Polygon({P(x - 1.0f, 8.45f), P(x, 9.45f), P(x + 1.0f, 8.45f)}, Paint::Linear(Hex(0xF0D28A), P(x - 1, 9), Hex(0xB88A3E), P(x + 1, 8.4f)));
      c.Line(P(x, 9.45f), P(x + 1.0f, 8.45f), 0.04f * u, Solid(Hex(0x9A6F2E)));
    }
  }
}

// Paints a whole room: wall and floor pixel by pixel, then trim, decor and rugs, and the side
// walls last so that they cover the ends of what runs from edge to edge. The pixel loop overwrites
// the image and must come first.
void PaintRoom(Canvas& c, float u, const Theme& t) {
  Image& img = c.image();
  // Room units (origin bottom-left) of a pixel centre, and pixels of a room-local point.
  auto P = [&](float x, float y) { return Vec2{(x + kRoomW / 2) * u, (kRoomH / 2 - y) * u}; };
  for (int py = 0; py < img.height(); ++py) {
    // Half a pixel is added to sample the pixel's centre, and the value is taken from kRoomH
    // because image rows run downwards: row 0 lies just under the top of the room. FloorPixel
    // wants y from the middle but x from the left wall, hence the separate value local.
    const float y = kRoomH - (static_cast<float>(py) + 0.5f) / u;
    Rgba* row = img.row(py);
    for (int px = 0; px < img.width(); ++px) {
      const float x = (static_cast<float>(px) + 0.5f) / u;
      const float local = y - kRoomH / 2;
      Rgba p;
      if (local >= kWallY) {
        // The fraction is 0 at the foot of the wall and 1 at the top of the room, so wallBottom
        // blends into wallTop.
        p = Rgba::From(Color::Lerp(t.wallBottom, t.wallTop, (local - kWallY) / (kRoomH / 2 - kWallY)));
      } else {
        p = FloorPixel(t, x, local);
      }
      // A soft vignette towards the side walls.
      const float edge = std::min(x, kRoomW - x);
      // Brightness rises from 0.78 at the wall to 1 at 0.6 units from it, so there is no visible
      // step where it stops. At 0.3 units it is 0.78 + 0.22 * 0.5 = 0.89.
      const float dark = edge < 0.6f ? 0.78f + 0.22f * (edge / 0.6f) : 1.0f;
      // The factor is at most about 1, so the product fits a byte and the cast just drops the
      // fraction. Alpha is set to 255, which makes the room opaque.
      row[px] = {static_cast<std::uint8_t>(p.r * dark), static_cast<std::uint8_t>(p.g * dark),
                 static_cast<std::uint8_t>(p.b * dark), 255};
    }
  }
  // The skirting board under the wall and the kitchen's edge.
  c.Rect(P(-5.4f, kWallY + 0.1f), P(5.4f, kWallY - 0.08f), Solid(Shade(t.trim, 0.9f)));
  // A strip of 18 per cent black under the skirting board, read as the shadow the wall throws on
  // the floor.
  c.Rect(P(-5.4f, kWallY - 0.08f), P(5.4f, kWallY - 0.2f), Solid({0, 0, 0, 0.18f}));
  c.Rect(P(-5.4f, kKitchenY + 0.06f), P(5.4f, kKitchenY - 0.06f), Solid(Shade(t.trim, 1.1f)));
  PaintWallDecor(c, t, u, P);
  // Rugs under the tables, a mat at the door, side walls.
  for (float ty : {-3.0f, -7.0f})
    for (float tx : {-2.6f, 2.6f}) {
      // A rug is 4.7 by 2.7 units. With centres at 2.6 to each side, it ends at 4.95, clear of the
      // side wall at 5.25, and leaves an aisle 0.5 wide in the middle. The fill is faint, so the
      // floor's pattern stays visible.
      const Vec2 a = P(tx - 2.35f, ty + 1.35f), b = P(tx + 2.35f, ty - 1.35f);
      c.RoundRect(a, b, 0.3f * u, Solid(t.accent.WithAlpha(0.22f)));
      c.RoundRectOutline(a + Vec2{0.12f * u, 0.12f * u}, b - Vec2{0.12f * u, 0.12f * u}, 0.22f * u, 0.05f * u,
                         Solid(t.accent.WithAlpha(0.45f)));
    }
  c.RoundRect(P(-1.1f, -8.9f), P(1.1f, -9.55f), 0.12f * u, Solid(Shade(t.trim, 0.8f)));
  c.RoundRectOutline(P(-1.0f, -8.98f), P(1.0f, -9.47f), 0.08f * u, 0.04f * u, Solid(t.accent.WithAlpha(0.7f)));
  // Drawn after the rest, so the walls hide the ends of the skirting, the kitchen edge and the
  // decor.
  c.Rect(P(-5.4f, 9.6f), P(-5.25f, -9.6f), Solid(Shade(t.trim, 0.7f)));
  c.Rect(P(5.25f, 9.6f), P(5.4f, -9.6f), Solid(Shade(t.trim, 0.7f)));
}

// ------------------------------------------------------------------ figures

struct Look {
  // The shirt's colour is also used for the cap of style 3; with that style the hair colour is not
  // used at all.
  Color skin, hair, shirt;
  int style;  // 0 short, 1 long, 2 bun, 3 cap
};

// The position in this table is the number in the "Customer/" picture name. ArtCatalog::Customer
// wraps with a literal 6, so a change of the table's length must be made there too.
constexpr std::array<Look, 6> kCustomers = {{
    {Hex(0xF1C27D), Hex(0x2C1B10), Hex(0xE74C3C), 0},
    {Hex(0xE0AC69), Hex(0x6B3E1F), Hex(0x3498DB), 1},
    {Hex(0x8D5524), Hex(0x111111), Hex(0x2ECC71), 3},
    {Hex(0xFFDBAC), Hex(0xE8C07D), Hex(0x9B59B6), 2},
    {Hex(0xC68642), Hex(0x1B1B1B), Hex(0xF39C12), 0},
    {Hex(0xD1A27B), Hex(0xB55239), Hex(0x1ABC9C), 1},
}};

// A person seen from above, facing the top of the picture.
void PaintPerson(Canvas& c, float u, const Look& look, Color shirtTrim) {
  // The canvas centre is the person's centre, and a negative y points to the front, the top of the
  // picture. Layers go from the floor up: shadow, body, collar, arms, then the head and what is on
  // it.
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.Ellipse(m + Vec2{0.04f * u, 0.07f * u}, {0.4f * u, 0.3f * u}, Solid({0, 0, 0, 0.28f}), 0.08f * u);
  c.Ellipse(m + Vec2{0, 0.05f * u}, {0.37f * u, 0.2f * u}, Lit(look.shirt, m - Vec2{0, 0.2f * u}, m + Vec2{0, 0.25f * u}));
  c.Ellipse(m + Vec2{0, -0.05f * u}, {0.3f * u, 0.1f * u}, Solid(shirtTrim.WithAlpha(0.55f)));
  for (float side : {-1.0f, 1.0f}) {  // arms reaching forward, hands at the front
    c.Line(m + Vec2{side * 0.3f * u, 0.02f * u}, m + Vec2{side * 0.26f * u, -0.2f * u}, 0.13f * u, Solid(Shade(look.shirt, 0.85f)));
    c.Circle(m + Vec2{side * 0.25f * u, -0.24f * u}, 0.065f * u, Solid(look.skin));
  }
  // Long hair is laid down before the head, so just the part behind it stays visible: it reaches
  // 0.29 units back, while the head ends at 0.16.
  if (look.style == 1) c.Ellipse(m + Vec2{0, 0.12f * u}, {0.19f * u, 0.17f * u}, Solid(Shade(look.hair, 0.9f)));
  c.Circle(m + Vec2{0, -0.03f * u}, 0.19f * u, Solid(look.skin));
  const Vec2 head = m + Vec2{0, -0.01f * u};
  // Hair is a circle slightly smaller than the head and moved back. In the default case it reaches
  // 0.16 units forward and the skin 0.22, so a strip of face remains. Style 1 takes the default
  // too, having got its long part already.
  switch (look.style) {
    case 3:  // a cap with its peak to the front
      c.Circle(head, 0.19f * u, Lit(look.shirt, head - Vec2{0.2f * u, 0.2f * u}, head + Vec2{0.2f * u, 0.2f * u}));
      c.Ellipse(head + Vec2{0, -0.19f * u}, {0.15f * u, 0.07f * u}, Solid(Shade(look.shirt, 0.7f)));
      break;
    case 2:
      c.Circle(head + Vec2{0, 0.02f * u}, 0.18f * u, Solid(look.hair));
      c.Circle(head + Vec2{0, 0.17f * u}, 0.08f * u, Solid(Shade(look.hair, 0.85f)));
      break;
    default:
      c.Circle(head + Vec2{0, 0.03f * u}, 0.18f * u, Solid(look.hair));
      break;
  }
  // Left out for the cap, whose peak lies where the forehead and nose would be painted.
  if (look.style != 3) {  // the forehead and nose at the front
    c.Ellipse(head + Vec2{0, -0.13f * u}, {0.11f * u, 0.055f * u}, Solid(look.skin));
    c.Circle(head + Vec2{0, -0.19f * u}, 0.03f * u, Solid(Shade(look.skin, 0.88f)));
  }
}

// look indexes the two tables without a check and must be 0 to 2; MakeBook passes just these
// values. The Look serves to carry the skin and shirt colours: no hair is drawn, since the hat
// covers the head.
void PaintChef(Canvas& c, float u, int look) {
  static constexpr std::array<std::uint32_t, 3> kScarf = {0xD63031, 0x0984E3, 0x00B894};
  static constexpr std::array<std::uint32_t, 3> kSkin = {0xF1C27D, 0xC68642, 0xFFDBAC};
  const Look body{Hex(kSkin[static_cast<std::size_t>(look)]), Hex(0x3B2416), Hex(0xF7F7F7), 0};
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.Ellipse(m + Vec2{0.05f * u, 0.08f * u}, {0.45f * u, 0.34f * u}, Solid({0, 0, 0, 0.28f}), 0.08f * u);
  c.Ellipse(m + Vec2{0, 0.06f * u}, {0.41f * u, 0.22f * u}, Lit(body.shirt, m - Vec2{0, 0.2f * u}, m + Vec2{0, 0.3f * u}, 0.08f));
  for (float side : {-1.0f, 1.0f}) {
    c.Line(m + Vec2{side * 0.33f * u, 0.03f * u}, m + Vec2{side * 0.3f * u, -0.24f * u}, 0.15f * u, Solid(Hex(0xE6E6E6)));
    c.Circle(m + Vec2{side * 0.29f * u, -0.28f * u}, 0.07f * u, Solid(body.skin));
  }
  c.Polygon({m + Vec2{-0.12f * u, -0.12f * u}, m + Vec2{0.12f * u, -0.12f * u}, m + Vec2{0, -0.26f * u}},
            Solid(Hex(kScarf[static_cast<std::size_t>(look)])));
  // The face comes before the hat, so the hat hides its rear part and leaves a narrow strip at the
  // front.
  c.Ellipse(m + Vec2{0, -0.2f * u}, {0.11f * u, 0.05f * u}, Solid(body.skin));
  // The toque: a puffed white crown seen from above.
  const Vec2 hat = m + Vec2{0, -0.02f * u};
  c.CircleShadow(hat + Vec2{0.02f * u, 0.03f * u}, 0.24f * u, 0.06f * u, 0.25f);
  // Six puffs, 60 degrees apart, each 0.12 in radius at 0.12 from the middle, so they overlap
  // their neighbours and meet at the centre. The seventh, painted afterwards, covers that meeting
  // point.
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * kPi / 3;
    const Vec2 p = hat + Vec2{std::cos(a) * 0.12f * u, std::sin(a) * 0.12f * u};
    c.Circle(p, 0.12f * u, Paint::Radial(Hex(0xFFFFFF), p - Vec2{0.04f * u, 0.04f * u}, Hex(0xD9D9D9), 0.14f * u));
  }
  c.Circle(hat, 0.12f * u, Paint::Radial(Hex(0xFFFFFF), hat - Vec2{0.03f * u, 0.03f * u}, Hex(0xE3E3E3), 0.13f * u));
}

void PaintBarman(Canvas& c, float u) {
  PaintPerson(c, u, {Hex(0xE0AC69), Hex(0x1A1A1A), Hex(0x2B2B2B), 0}, Hex(0xF5F5F5));
  const Vec2 m{c.width() / 2, c.height() / 2};
  // The two triangles share this point as the knot. They are painted after the person and so lie
  // on top of it.
  const Vec2 bow = m + Vec2{0, -0.17f * u};
  c.Polygon({bow, bow + Vec2{-0.1f * u, -0.05f * u}, bow + Vec2{-0.1f * u, 0.05f * u}}, Solid(0xC0392B));
  c.Polygon({bow, bow + Vec2{0.1f * u, -0.05f * u}, bow + Vec2{0.1f * u, 0.05f * u}}, Solid(0xC0392B));
}

// ------------------------------------------------------------------ stations and furniture

void PaintHearth(Canvas& c, float u, bool locked) {
  // Draws the stove for both states. The casing, knobs and burners are common, in greyer colours
  // when locked; the lock or the cookware is then added on top.
  const Vec2 a{0.06f * u, 0.08f * u}, b{c.width() - 0.06f * u, c.height() - 0.04f * u};
  c.RoundRectShadow(a + Vec2{0.04f * u, 0.06f * u}, b + Vec2{0.04f * u, 0.04f * u}, 0.14f * u, 0.1f * u);
  const Color steel = locked ? Hex(0x8A8A8A) : Hex(0xB9C0C8);
  c.RoundRect(a, b, 0.14f * u, Lit(steel, a, b, 0.12f));
  c.RoundRectOutline(a, b, 0.14f * u, 0.05f * u, Solid(Shade(steel, 0.6f)));
  c.RoundRect({a.x + 0.1f * u, b.y - 0.26f * u}, {b.x - 0.1f * u, b.y - 0.1f * u}, 0.05f * u, Solid(Shade(steel, 0.75f)));
  for (int k = 0; k < 4; ++k) c.Circle({a.x + (0.35f + 0.3f * static_cast<float>(k)) * u, b.y - 0.18f * u}, 0.05f * u, Solid(Hex(0x2D3436)));
  const Vec2 left{c.width() * 0.3f, c.height() * 0.42f}, right{c.width() * 0.7f, c.height() * 0.42f};
  for (const Vec2& burner : {left, right}) {
    c.Circle(burner, 0.36f * u, Solid(Hex(0x2D3436)));
    c.Ring(burner, 0.2f * u, 0.28f * u, Solid(locked ? Hex(0x555555) : Hex(0xE17055)));
  }
  if (locked) {
    EmojiOr(c, 0x1F512, {c.width() / 2, c.height() / 2}, 0.7f * u, [&] {
      c.RoundRect({c.width() / 2 - 0.2f * u, c.height() / 2 - 0.05f * u}, {c.width() / 2 + 0.2f * u, c.height() / 2 + 0.25f * u},
                  0.05f * u, Solid(0xF1C40F));
      c.Ring({c.width() / 2, c.height() / 2 - 0.05f * u}, 0.1f * u, 0.15f * u, Solid(0x7F8C8D));
    });
    // Leaves before the pan and the pot, so a locked stove shows bare burners behind its lock.
    return;
  }
  // A pan with something frying on the left, a pot on the right.
  c.Line(left, left + Vec2{-0.5f * u, -0.25f * u}, 0.08f * u, Solid(Hex(0x222222)));
  c.Circle(left, 0.3f * u, Paint::Radial(Hex(0x4A4A4A), left - Vec2{0.1f * u, 0.1f * u}, Hex(0x151515), 0.32f * u));
  // Steps of 1.7 radians, about 97 degrees, spread the four pieces unevenly, so they look tossed
  // in the pan rather than set in a cross.
  for (int i = 0; i < 4; ++i) {
    const float ang = static_cast<float>(i) * 1.7f;
    c.Ellipse(left + Vec2{std::cos(ang) * 0.12f * u, std::sin(ang) * 0.1f * u}, {0.08f * u, 0.06f * u}, Solid(i % 2 ? Hex(0xF0932B) : Hex(0x6AB04C)));
  }
  c.Circle(right, 0.3f * u, Paint::Radial(Hex(0xEEEEEE), right - Vec2{0.1f * u, 0.1f * u}, Hex(0x9AA0A6), 0.32f * u));
  c.Circle(right, 0.22f * u, Paint::Radial(Hex(0xF6C453), right, Hex(0xD9822B), 0.24f * u));
  for (int i = 0; i < 3; ++i) c.Circle(right + Vec2{(static_cast<float>(i) - 1) * 0.09f * u, 0.02f * u * static_cast<float>(i % 2)}, 0.035f * u, Solid({1, 1, 1, 0.6f}));
}

void PaintRing(Canvas& c, float u) {
  // The belt runs from radius 1.2 to 2.05 around the centre. The picture is 4.2 wide, which leaves
  // 0.05 units outside the rim.
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.Ring(m + Vec2{0.06f * u, 0.1f * u}, 1.25f * u, 2.05f * u, Solid({0, 0, 0, 0.3f}), 0.15f * u);
  c.Ring(m, 1.2f * u, 2.05f * u, Paint::Radial(Hex(0xF5F0E6), m, Hex(0xC9BBA3), 2.1f * u));
  c.CircleOutline(m, 2.03f * u, 0.06f * u, Solid(Hex(0x8D6E4A)));
  c.CircleOutline(m, 1.22f * u, 0.05f * u, Solid(Hex(0x8D6E4A)));
  // A conveyor seam between neighbouring places, and a light mat under each place.
  for (int k = 0; k < 12; ++k) {
    // Places sit at 15, 45, 75 degrees and so on, and each seam 15 degrees further, halfway to the
    // next place: 30, 60, up to 360. The negated sine makes the angles run counter-clockwise on
    // the screen.
    const float a = (15.0f + 30.0f * static_cast<float>(k)) * kPi / 180.0f;
    const float seam = a + 15.0f * kPi / 180.0f;
    c.Line(m + Vec2{std::cos(seam) * 1.24f * u, -std::sin(seam) * 1.24f * u},
           m + Vec2{std::cos(seam) * 2.0f * u, -std::sin(seam) * 2.0f * u}, 0.03f * u, Solid(Hex(0xA89274, 0.8f)));
    // Radius 1.62 is close to the middle of the belt, (1.2 + 2.05) / 2 = 1.625, so a mat has the
    // same room on both sides.
    const Vec2 p = m + Vec2{std::cos(a) * 1.62f * u, -std::sin(a) * 1.62f * u};
    c.Circle(p, 0.3f * u, Solid(Hex(0xFFFFFF, 0.5f)));
    c.CircleOutline(p, 0.3f * u, 0.025f * u, Solid(Hex(0xB8A98F)));
  }
}

void PaintCore(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.CircleShadow(m + Vec2{0.04f * u, 0.06f * u}, 0.75f * u, 0.1f * u);
  c.Circle(m, 0.75f * u, Paint::Radial(Hex(0xF7D77A), m - Vec2{0.25f * u, 0.25f * u}, Hex(0xB8860B), 0.9f * u));
  c.CircleOutline(m, 0.6f * u, 0.04f * u, Solid(Hex(0x8B6508)));
  // Sized 0.8 units to sit inside the inner outline at radius 0.6; without the emoji a pink disc
  // takes its place.
  EmojiOr(c, 0x1F490, m, 0.8f * u, [&] { c.Circle(m, 0.3f * u, Solid(0xE84393)); });
}

void PaintTable(Canvas& c, float u) {
  const Vec2 a{0.08f * u, 0.08f * u}, b{c.width() - 0.08f * u, c.height() - 0.08f * u};
  c.RoundRectShadow(a + Vec2{0.06f * u, 0.08f * u}, b + Vec2{0.06f * u, 0.06f * u}, 0.16f * u, 0.12f * u, 0.35f);
  c.RoundRect(a, b, 0.16f * u, Lit(Hex(0xA0643A), a, b, 0.12f));
  for (float y = a.y + 0.22f * u; y < b.y - 0.1f * u; y += 0.24f * u) c.Line({a.x + 0.1f * u, y}, {b.x - 0.1f * u, y}, 0.015f * u, Solid(Hex(0x6E4325, 0.5f)));
  c.RoundRectOutline(a, b, 0.16f * u, 0.05f * u, Solid(Hex(0x5E3820)));
  c.Rect({a.x + 0.25f * u, c.height() / 2 - 0.12f * u}, {b.x - 0.25f * u, c.height() / 2 + 0.12f * u}, Solid(Hex(0xF6EFE2, 0.9f)));
  // Eight pale mats, four along each long side and 0.9 units apart. They come after the cloth
  // strip, so where they overlap it they stay visible.
  for (float x : {-1.35f, -0.45f, 0.45f, 1.35f})
    for (float y : {-0.36f, 0.36f}) {
      const Vec2 p{c.width() / 2 + x * u, c.height() / 2 + y * u};
      c.Circle(p, 0.22f * u, Solid(Hex(0xFFF8EE, 0.55f)));
    }
}

void PaintSeat(Canvas& c, float u) {
  const Vec2 a{0.1f * u, 0.08f * u}, b{c.width() - 0.1f * u, c.height() - 0.12f * u};
  c.RoundRectShadow(a + Vec2{0.04f * u, 0.06f * u}, b + Vec2{0.04f * u, 0.06f * u}, 0.12f * u, 0.08f * u);
  c.RoundRect(a, b, 0.12f * u, Lit(Hex(0xB03A2E), a, b));
  c.RoundRectOutline(a + Vec2{0.06f * u, 0.06f * u}, b - Vec2{0.06f * u, 0.06f * u}, 0.08f * u, 0.03f * u, Solid(Hex(0x7E241B)));
  // The backrest goes on last at the bottom of the picture, slightly wider than the cushion.
  // People are painted facing the top, so in an unrotated seat it is behind them.
  c.RoundRect({a.x - 0.02f * u, b.y - 0.16f * u}, {b.x + 0.02f * u, b.y + 0.06f * u}, 0.06f * u, Lit(Hex(0x6B4226), a, b));
}

void PaintBarCounter(Canvas& c, float u) {
  const Vec2 a{0.06f * u, 0.06f * u}, b{c.width() - 0.06f * u, c.height() - 0.06f * u};
  c.RoundRectShadow(a + Vec2{0.06f * u, 0.08f * u}, b + Vec2{0.06f * u, 0.06f * u}, 0.15f * u, 0.12f * u);
  // The second gradient point has the height of the first, so the colour changes from left to
  // right only. The brass rail and its studs run along the left side.
  c.RoundRect(a, b, 0.15f * u, Paint::Linear(Hex(0x5A3220), a, Hex(0x3B1F14), {b.x, a.y}));
  c.RoundRectOutline(a, b, 0.15f * u, 0.05f * u, Solid(Hex(0x2A160E)));
  c.Line({a.x + 0.14f * u, a.y + 0.2f * u}, {a.x + 0.14f * u, b.y - 0.2f * u}, 0.08f * u, Solid(Hex(0xD4AF37)));
  for (float y = a.y + 0.4f * u; y < b.y - 0.3f * u; y += 0.7f * u) c.Circle({a.x + 0.14f * u, y}, 0.06f * u, Solid(Hex(0xB8962E)));
}

void PaintBarShelf(Canvas& c, float u) {
  const Vec2 a{0, 0}, b{c.width(), c.height()};
  c.Rect(a, b, Solid(Hex(0x3E2A1C)));
  static constexpr std::array<std::uint32_t, 6> kBottles = {0x6A1B2A, 0x2E7D32, 0xF9A825, 0x8E24AA, 0x1565C0, 0xC62828};
  int i = 0;
  // The shelf fills itself by height. For the 4.2 units given in MakeBook, y goes from 0.25 to
  // 3.77 in steps of 0.32, which is twelve bottles, so each of the six colours appears twice. Odd
  // and even bottles lean 0.08 to opposite sides.
  for (float y = 0.25f * u; y < c.height() - 0.15f * u; y += 0.32f * u, ++i) {
    const Vec2 p{c.width() / 2 + ((i % 2) ? 0.08f : -0.08f) * u, y};
    c.Circle(p, 0.13f * u, Paint::Radial(Shade(Hex(kBottles[static_cast<std::size_t>(i % 6)]), 1.4f), p - Vec2{0.04f * u, 0.04f * u},
                                         Hex(kBottles[static_cast<std::size_t>(i % 6)]), 0.14f * u));
    c.Circle(p, 0.045f * u, Solid(Hex(0xD7CCC8)));
  }
}

void PaintCoaster(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.Circle(m, 0.24f * u, Solid(Hex(0xC8A165)));
  c.CircleOutline(m, 0.2f * u, 0.02f * u, Solid(Hex(0x9C7A45)));
}

void PaintPlate(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.CircleShadow(m + Vec2{0.03f * u, 0.05f * u}, 0.45f * u, 0.06f * u, 0.3f);
  c.Circle(m, 0.45f * u, Paint::Radial(Hex(0xFFFFFF), m - Vec2{0.15f * u, 0.15f * u}, Hex(0xDADFE3), 0.55f * u));
  // The well's light spot is towards the lower right, opposite to the rim's, so the middle of the
  // plate looks sunk in rather than raised.
  c.Circle(m, 0.31f * u, Paint::Radial(Hex(0xF4F6F7), m + Vec2{0.08f * u, 0.08f * u}, Hex(0xE3E8EB), 0.35f * u));
  c.CircleOutline(m, 0.41f * u, 0.015f * u, Solid(Hex(0x74B9FF, 0.7f)));
}

void PaintBowl(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.CircleShadow(m + Vec2{0.03f * u, 0.05f * u}, 0.42f * u, 0.06f * u, 0.3f);
  c.Circle(m, 0.42f * u, Paint::Radial(Hex(0x3867D6), m - Vec2{0.1f * u, 0.1f * u}, Hex(0x1E3799), 0.45f * u));
  // Twelve dots, 30 degrees apart, at radius 0.37, halfway between the rim's outer edge at 0.42
  // and the inside at 0.32, which is painted afterwards.
  for (int k = 0; k < 12; ++k) {
    const float a = static_cast<float>(k) * kPi / 6;
    c.Circle(m + Vec2{std::cos(a) * 0.37f * u, std::sin(a) * 0.37f * u}, 0.03f * u, Solid(Hex(0xFFFFFF, 0.8f)));
  }
  c.Circle(m, 0.32f * u, Paint::Radial(Hex(0xFFFFFF), m - Vec2{0.1f * u, 0.1f * u}, Hex(0xE5E9EC), 0.35f * u));
}

void PaintBoard(Canvas& c, float u) {
  const Vec2 a{0.05f * u, 0.05f * u}, b{c.width() - 0.05f * u, c.height() - 0.05f * u};
  c.RoundRectShadow(a + Vec2{0.03f * u, 0.05f * u}, b + Vec2{0.03f * u, 0.05f * u}, 0.08f * u, 0.06f * u, 0.3f);
  c.RoundRect(a, b, 0.08f * u, Lit(Hex(0xD9A05B), a, b));
  for (float y = a.y + 0.12f * u; y < b.y; y += 0.14f * u) c.Line({a.x + 0.06f * u, y}, {b.x - 0.06f * u, y}, 0.012f * u, Solid(Hex(0xA8743A, 0.5f)));
}

void PaintHotPot(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.CircleShadow(m + Vec2{0.03f * u, 0.05f * u}, 0.47f * u, 0.06f * u, 0.3f);
  c.Circle(m, 0.47f * u, Paint::Radial(Hex(0xF1F2F6), m - Vec2{0.15f * u, 0.15f * u}, Hex(0x8395A7), 0.5f * u));
  const float r = 0.38f * u;
  // The larger of two signed distances is negative only where both are, so the fill is the overlap
  // of the circle and one half of the plane. Here p.x - m.x keeps the left, red half; the next
  // fill swaps the sign for the right, pale half.
  c.Fill([&](Vec2 p) { return std::max(Canvas::CircleDistance(p, m, r), p.x - m.x); }, m - Vec2{r, r}, m + Vec2{r, r},
         Paint::Radial(Hex(0xE84118), m, Hex(0xA4200A), r));
  c.Fill([&](Vec2 p) { return std::max(Canvas::CircleDistance(p, m, r), m.x - p.x); }, m - Vec2{r, r}, m + Vec2{r, r},
         Paint::Radial(Hex(0xFFF3D6), m, Hex(0xE8D5A8), r));
  // The divider is painted after both broths and covers the line where they meet.
  c.Line(m - Vec2{0, r}, m + Vec2{0, r}, 0.05f * u, Solid(Hex(0xB2BEC3)));
  for (int i = 0; i < 5; ++i) c.Circle(m + Vec2{-0.2f * u, (static_cast<float>(i) - 2) * 0.12f * u}, 0.03f * u, Solid(Hex(0xFFC048)));
}

void PaintGlass(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  // An alpha of 0.35 keeps the glass see-through, so what is drawn beneath it shows.
  c.Circle(m, 0.2f * u, Solid(Hex(0xDFF3FF, 0.35f)));
  c.CircleOutline(m, 0.2f * u, 0.03f * u, Solid(Hex(0xFFFFFF, 0.9f)));
  c.Circle(m - Vec2{0.07f * u, 0.07f * u}, 0.04f * u, Solid(Hex(0xFFFFFF, 0.8f)));
}

void PaintWineFallback(Canvas& c, float u, Color wine) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.Circle(m, 0.22f * u, Solid(Hex(0xDFF3FF, 0.4f)));
  c.Circle(m, 0.16f * u, Paint::Radial(Shade(wine, 1.3f), m - Vec2{0.05f * u, 0.05f * u}, wine, 0.17f * u));
  c.CircleOutline(m, 0.22f * u, 0.025f * u, Solid(Hex(0xFFFFFF, 0.9f)));
}

void PaintBubble(Canvas& c, float u, bool happy) {
  // The centre is above the middle to leave room for the tail. In a picture 0.8 high it lies at
  // 0.36, and the tail's tip, 0.42 lower, ends at 0.78.
  const Vec2 m{c.width() / 2, c.height() * 0.45f};
  const Color fill = happy ? Hex(0xFFFFFF) : Hex(0xFFD6D6);
  const Color edge = happy ? Hex(0x2D3436) : Hex(0xC0392B);
  c.CircleShadow(m + Vec2{0.02f * u, 0.04f * u}, 0.32f * u, 0.06f * u, 0.25f);
  // Tail and disc are painted first in the edge colour and then, smaller, in the fill colour.
  // Doing both outlines before both fills leaves one border around the joined shape, with no line
  // between disc and tail.
  c.Polygon({m + Vec2{-0.08f * u, 0.25f * u}, m + Vec2{0.1f * u, 0.25f * u}, m + Vec2{-0.14f * u, 0.42f * u}}, Solid(edge));
  c.Circle(m, 0.32f * u, Solid(edge));
  c.Circle(m, 0.28f * u, Solid(fill));
  c.Polygon({m + Vec2{-0.05f * u, 0.22f * u}, m + Vec2{0.07f * u, 0.22f * u}, m + Vec2{-0.1f * u, 0.36f * u}}, Solid(fill));
  EmojiOr(c, happy ? 0x1F60A : 0x1F620, m, 0.42f * u, [&] {
    c.Circle(m, 0.2f * u, Solid(happy ? 0xFDCB6E : 0xE17055));
    c.Circle(m + Vec2{-0.07f * u, -0.05f * u}, 0.03f * u, Solid(0x2D3436));
    c.Circle(m + Vec2{0.07f * u, -0.05f * u}, 0.03f * u, Solid(0x2D3436));
  });
}

// Unlike the other painters it takes its centre and radius in pixels, so it can be reused at
// several places and sizes; u only sets the thickness. The darker disc 0.04 units lower is the
// coin's side.
void PaintCoin(Canvas& c, float u, Vec2 m, float r) {
  c.Circle(m + Vec2{0, 0.04f * u}, r, Solid(Hex(0xB7791F)));
  c.Circle(m, r, Paint::Radial(Hex(0xFFE58A), m - Vec2{r * 0.4f, r * 0.4f}, Hex(0xE0A526), r * 1.2f));
  c.CircleOutline(m, r * 0.72f, r * 0.08f, Solid(Hex(0xC88A12)));
  c.RoundRect(m - Vec2{r * 0.12f, r * 0.4f}, m + Vec2{r * 0.12f, r * 0.4f}, r * 0.1f, Solid(Hex(0xC88A12)));
}

void PaintPile(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.Ellipse(m + Vec2{0.02f * u, 0.12f * u}, {0.26f * u, 0.14f * u}, Solid({0, 0, 0, 0.25f}), 0.06f * u);
  // Offsets in units, painted in this order, so later coins lie over earlier ones. The two further
  // up come last and look as if they were on top of the heap.
  const std::array<Vec2, 5> spots = {Vec2{-0.12f, 0.06f}, {0.12f, 0.07f}, {0.0f, 0.1f}, {-0.05f, -0.06f}, {0.08f, -0.1f}};
  for (const Vec2& s : spots) PaintCoin(c, u, m + s * u, 0.13f * u);
}

void PaintLockFallback(Canvas& c, float u) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  // The shackle is a full ring; the body, painted next, hides its lower part.
  c.Ring(m - Vec2{0, 0.08f * u}, 0.09f * u, 0.14f * u, Solid(0x95A5A6));
  c.RoundRect(m - Vec2{0.2f * u, 0.05f * u}, m + Vec2{0.2f * u, 0.22f * u}, 0.05f * u, Solid(0xF1C40F));
}

void PaintEmblem(Canvas& c, float u, const Theme& t) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  c.CircleShadow(m + Vec2{0.02f * u, 0.04f * u}, 0.46f * u, 0.06f * u, 0.3f);
  // The badge takes its colours from the restaurant's wall and accent, so it matches the room of
  // the same cuisine.
  c.Circle(m, 0.46f * u, Paint::Radial(Shade(t.wallTop, 1.3f), m - Vec2{0.15f * u, 0.15f * u}, t.wallBottom, 0.5f * u));
  c.CircleOutline(m, 0.43f * u, 0.05f * u, Solid(t.accent));
  EmojiOr(c, t.emblem, m, 0.52f * u, [&] { c.Circle(m, 0.2f * u, Solid(t.accent)); });
}

// ------------------------------------------------------------------ the table of pictures

struct FoodEmoji {
  // One food: its name becomes the part of the picture name after "Food/".
  std::string_view name;
  char32_t emoji;
  std::uint32_t colour;  // drawn when the emoji font is missing
};

// The length is written out and must match the entries: with too few, the rest would be blank
// foods that are registered under an empty name. The order is the one ArtCatalog::Foods returns.
constexpr std::array<FoodEmoji, 60> kFoods = {{
    {"Burger", 0x1F354, 0xC47A2C}, {"Fries", 0x1F35F, 0xF6C744}, {"HotDog", 0x1F32D, 0xD35400}, {"Pizza", 0x1F355, 0xF39C12},
    {"Spaghetti", 0x1F35D, 0xF7DC6F}, {"Sushi", 0x1F363, 0xFA8072}, {"Ramen", 0x1F35C, 0xF5CBA7}, {"Dumpling", 0x1F95F, 0xF8EFD4},
    {"Bento", 0x1F371, 0xC0392B}, {"Rice", 0x1F35A, 0xFDFEFE}, {"Curry", 0x1F35B, 0xD68910}, {"Steak", 0x1F969, 0x943126},
    {"Chicken", 0x1F357, 0xCA6F1E}, {"Salad", 0x1F957, 0x58D68D}, {"Soup", 0x1F372, 0xE67E22}, {"Taco", 0x1F32E, 0xF4D03F},
    {"Cake", 0x1F370, 0xFADBD8}, {"IceCream", 0x1F368, 0xF5B7B1}, {"Donut", 0x1F369, 0xE59866}, {"Pie", 0x1F967, 0xDC7633},
    {"Cookie", 0x1F36A, 0xB9770E}, {"Pudding", 0x1F36E, 0xF9E79F}, {"Shrimp", 0x1F364, 0xF0B27A}, {"Fish", 0x1F41F, 0x5DADE2},
    {"Egg", 0x1F373, 0xF7DC6F}, {"Bread", 0x1F956, 0xD4AC0D}, {"Cheese", 0x1F9C0, 0xF4D03F}, {"Croissant", 0x1F950, 0xE59866},
    {"Pancake", 0x1F95E, 0xE5A55D}, {"Dango", 0x1F361, 0xF1948A}, {"Oden", 0x1F362, 0xB9770E}, {"RiceBall", 0x1F359, 0xFDFEFE},
    {"Mooncake", 0x1F96E, 0xD68910}, {"Fortune", 0x1F960, 0xF0B27A}, {"Tea", 0x1F375, 0x7DCEA0}, {"Falafel", 0x1F9C6, 0x9C640C},
    {"Flatbread", 0x1FAD3, 0xE5C07B}, {"Stew", 0x1F958, 0xCB4335}, {"Mushroom", 0x1F344, 0xE74C3C}, {"Corn", 0x1F33D, 0xF4D03F},
    {"Pepper", 0x1F336, 0xE74C3C}, {"Meat", 0x1F356, 0xA04000}, {"Bacon", 0x1F953, 0xCD6155}, {"Sandwich", 0x1F96A, 0xF5CBA7},
    {"Waffle", 0x1F9C7, 0xE5A55D}, {"Kebab", 0x1F959, 0xCA6F1E}, {"Lobster", 0x1F99E, 0xE74C3C}, {"Squid", 0x1F991, 0xF1948A},
    {"Cupcake", 0x1F9C1, 0xF5B7B1}, {"Chocolate", 0x1F36B, 0x6E2C00}, {"Candy", 0x1F36C, 0xAF7AC5}, {"Mango", 0x1F96D, 0xF5B041},
    {"Coconut", 0x1F965, 0x873600}, {"Leafy", 0x1F96C, 0x52BE80}, {"Garlic", 0x1F9C4, 0xF8F9F9}, {"Onion", 0x1F9C5, 0xD7BDE2},
    {"Potato", 0x1F954, 0xC39B77}, {"Carrot", 0x1F955, 0xE67E22}, {"Tomato", 0x1F345, 0xE74C3C}, {"Eggplant", 0x1F346, 0x7D3C98},
}};

// Copies the views, not the text, which is fine because they point at literals. The array's length
// has to follow that of kFoods, since the loop runs over kFoods and writes without a check.
std::array<std::string_view, 60> FoodNames() {
  std::array<std::string_view, 60> names{};
  for (std::size_t i = 0; i < kFoods.size(); ++i) names[i] = kFoods[i].name;
  return names;
}

void EmojiPicture(Canvas& c, float u, char32_t emoji, Color fallback, float heightUnits) {
  const Vec2 m{c.width() / 2, c.height() / 2};
  EmojiOr(c, emoji, m, heightUnits * u, [&] {
    c.Circle(m, 0.38f * heightUnits * u, Paint::Radial(Shade(fallback, 1.25f), m - Vec2{0.1f * u, 0.1f * u}, fallback, 0.4f * heightUnits * u));
  });
}

// Registers the pictures. The book keeps the painters after this function has returned, so they
// may capture by reference only what lives as long as the program; loop counters and table entries
// are copied instead.
engine::PictureBook MakeBook() {
  engine::PictureBook book;
  for (const Theme& theme : Themes()) {
    // The reference is to an entry of the static table in Themes, not to a local copy, so it stays
    // valid after the loop.
    book.Add("Room/" + std::string(theme.cuisine), {kRoomW, kRoomH},
             [&theme](Canvas& c, float u) { PaintRoom(c, u, theme); });
    book.Add("Emblem/" + std::string(theme.cuisine), {1, 1},
             [&theme](Canvas& c, float u) { PaintEmblem(c, u, theme); });
  }
  book.Add("Kitchen/Hearth", {1.8f, 1.3f}, [](Canvas& c, float u) { PaintHearth(c, u, false); });
  book.Add("Kitchen/HearthLocked", {1.8f, 1.3f}, [](Canvas& c, float u) { PaintHearth(c, u, true); });
  // Three chefs, matching the literal 3 in ArtCatalog::Chef and the colour tables in PaintChef;
  // the three places must change together.
  for (int i = 0; i < 3; ++i)
    book.Add("Chef/" + std::to_string(i), {1, 1}, [i](Canvas& c, float u) { PaintChef(c, u, i); });
  book.Add("Barman", {1, 1}, [](Canvas& c, float u) { PaintBarman(c, u); });
  // The collar is the customer's own shirt colour lightened by 1.4, so the table needs no separate
  // trim colour.
  for (std::size_t i = 0; i < kCustomers.size(); ++i)
    book.Add("Customer/" + std::to_string(i), {0.9f, 0.9f},
             [i](Canvas& c, float u) { PaintPerson(c, u, kCustomers[i], Shade(kCustomers[i].shirt, 1.4f)); });
  book.Add("Counter/Ring", {4.2f, 4.2f}, PaintRing);
  book.Add("Counter/Core", {1.6f, 1.6f}, PaintCore);
  book.Add("Counter/Place", {0.8f, 0.8f}, [](Canvas& c, float u) {
    c.Circle({c.width() / 2, c.height() / 2}, 0.34f * u, Solid(Hex(0xFFFFFF, 0.55f)));
    c.CircleOutline({c.width() / 2, c.height() / 2}, 0.34f * u, 0.03f * u, Solid(Hex(0xB8A98F)));
  });
  book.Add("Bar/Counter", RestaurantLayout::kBarCounterSize, PaintBarCounter);
  book.Add("Bar/Shelf", {0.6f, 4.2f}, PaintBarShelf);
  book.Add("Bar/Place", {0.55f, 0.55f}, PaintCoaster);
  book.Add("Furniture/Table", RestaurantLayout::kTableSize, PaintTable);
  book.Add("Furniture/Seat", {0.75f, 0.75f}, PaintSeat);
  book.Add("Dish/Plate", {1, 1}, PaintPlate);
  book.Add("Dish/Bowl", {0.9f, 0.9f}, PaintBowl);
  book.Add("Dish/Board", {1.1f, 0.7f}, PaintBoard);
  book.Add("Dish/HotPot", {1, 1}, PaintHotPot);
  book.Add("Dish/Glass", {0.45f, 0.45f}, PaintGlass);
  for (const FoodEmoji& f : kFoods)
    book.Add("Food/" + std::string(f.name), {0.5f, 0.5f},
             [f](Canvas& c, float u) { EmojiPicture(c, u, f.emoji, Hex(f.colour), 0.48f); });
  const std::array<std::pair<char32_t, std::uint32_t>, 3> wines = {
      {{0x1F377, 0x8E1B3A}, {0x1F942, 0xF7DC6F}, {0x1F378, 0xF1948A}}};
  // Wine names start at 1 while the array starts at 0: the first entry is "Wine/1" and there is no
  // "Wine/0".
  for (std::size_t i = 0; i < wines.size(); ++i)
    book.Add("Wine/" + std::to_string(i + 1), {0.5f, 0.5f}, [w = wines[i]](Canvas& c, float u) {
      const Vec2 m{c.width() / 2, c.height() / 2};
      EmojiOr(c, w.first, m, 0.48f * u, [&] { PaintWineFallback(c, u, Hex(w.second)); });
    });
  book.Add("Bubble/Happy", {0.8f, 0.8f}, [](Canvas& c, float u) { PaintBubble(c, u, true); });
  book.Add("Bubble/Angry", {0.8f, 0.8f}, [](Canvas& c, float u) { PaintBubble(c, u, false); });
  book.Add("Money/Pile", {0.6f, 0.6f}, PaintPile);
  book.Add("Money/Coin", {0.4f, 0.4f}, [](Canvas& c, float u) {
    // Moved up by 0.02 because the coin's side adds 0.04 below. The coin then spans 0.01 to 0.39
    // of the 0.4 units, with equal margins above and below.
    PaintCoin(c, u, {c.width() / 2, c.height() / 2 - 0.02f * u}, 0.17f * u);
  });
  book.Add("Fx/Sparkle", {1, 1}, [](Canvas& c, float u) { EmojiPicture(c, u, 0x2728, Hex(0xFFF176), 0.9f); });
  book.Add("Fx/Glow", {1, 1}, [](Canvas& c, float u) {
    const Vec2 m{c.width() / 2, c.height() / 2};
    // Fades from an alpha of 0.9 to fully transparent exactly at the disc's edge, so no border
    // shows. The outer colour is white as well, which keeps the fading part from turning grey.
    c.Circle(m, 0.5f * u, Paint::Radial(Hex(0xFFFFFF, 0.9f), m, Hex(0xFFFFFF, 0), 0.5f * u));
  });
  book.Add("UI/Lock", {0.6f, 0.6f}, [](Canvas& c, float u) {
    EmojiOr(c, 0x1F512, {c.width() / 2, c.height() / 2}, 0.56f * u, [&] { PaintLockFallback(c, u); });
  });
  // Interface pieces, white where they are meant to be tinted; the panels are drawn
  // nine-sliced (SetSlice(0.3, border)) so their corners keep their shape.
  book.Add("UI/Panel", {1.2f, 1.2f}, [](Canvas& c, float u) {
    const Vec2 a{0.02f * u, 0.02f * u}, b{c.width() - 0.02f * u, c.height() - 0.02f * u};
    c.RoundRect(a, b, 0.32f * u, Paint::Linear(Hex(0xFFFFFF), a, Hex(0xECECEC), b));
  });
  book.Add("UI/Button", {1.2f, 1.2f}, [](Canvas& c, float u) {
    const Vec2 a{0.02f * u, 0.02f * u}, b{c.width() - 0.02f * u, c.height() - 0.02f * u};
    // The grey shape goes first at full height; the lighter face over it ends 0.12 units higher,
    // which leaves a lip at the bottom. The pale band near the top is the gloss.
    c.RoundRect(a, b, 0.32f * u, Solid(Hex(0xBDBDBD)));
    c.RoundRect(a, {b.x, b.y - 0.12f * u}, 0.3f * u, Paint::Linear(Hex(0xFFFFFF), a, Hex(0xE6E6E6), b));
    c.RoundRect({a.x + 0.12f * u, a.y + 0.08f * u}, {b.x - 0.12f * u, a.y + 0.3f * u}, 0.1f * u,
                Solid(Hex(0xFFFFFF, 0.6f)));
  });
  book.Add("UI/Frame", {1.2f, 1.2f}, [](Canvas& c, float u) {
    // Just an outline, 0.07 thick with nothing inside. Half the thickness lies outside the line,
    // so the inset of 0.06 leaves it room.
    c.RoundRectOutline({0.06f * u, 0.06f * u}, {c.width() - 0.06f * u, c.height() - 0.06f * u}, 0.3f * u, 0.07f * u,
                       Solid(Hex(0xFFFFFF)));
  });
  book.Add("UI/Bar", {1.2f, 0.5f}, [](Canvas& c, float u) {
    // The bar is 0.48 high without its margins, so a radius of 0.24 makes each end a half circle.
    c.RoundRect({0.01f * u, 0.01f * u}, {c.width() - 0.01f * u, c.height() - 0.01f * u}, 0.24f * u,
                Solid(Hex(0xFFFFFF)));
  });
  book.Add("UI/Shadow", {1.2f, 1.2f}, [](Canvas& c, float u) {
    // The box is inset by 0.2 units so that its wide, soft edge has space to fade within the
    // picture.
    c.RoundRect({0.2f * u, 0.2f * u}, {c.width() - 0.2f * u, c.height() - 0.2f * u}, 0.25f * u, Solid({0, 0, 0, 0.5f}),
                0.3f * u);
  });
  book.Add("UI/Badge", {0.4f, 0.4f}, [](Canvas& c, float u) {
    const Vec2 m{c.width() / 2, c.height() / 2};
    c.Circle(m, 0.19f * u, Solid(Hex(0xFFFFFF)));
    c.Circle(m, 0.15f * u, Paint::Radial(Hex(0xFF6B6B), m - Vec2{0.05f * u, 0.05f * u}, Hex(0xE03131), 0.16f * u));
  });
  book.Add("UI/Close", {0.7f, 0.7f}, [](Canvas& c, float u) {
    const Vec2 m{c.width() / 2, c.height() / 2};
    c.CircleShadow(m + Vec2{0, 0.03f * u}, 0.32f * u, 0.05f * u);
    c.Circle(m, 0.31f * u, Paint::Radial(Hex(0xFF6B6B), m - Vec2{0.1f * u, 0.1f * u}, Hex(0xC92A2A), 0.34f * u));
    const float k = 0.13f * u;
    c.Line(m - Vec2{k, k}, m + Vec2{k, k}, 0.07f * u, Solid(Hex(0xFFFFFF)));
    c.Line(m + Vec2{-k, k}, m + Vec2{k, -k}, 0.07f * u, Solid(Hex(0xFFFFFF)));
  });
  book.Add("UI/Arrow", {0.6f, 0.6f}, [](Canvas& c, float u) {
    const Vec2 m{c.width() / 2, c.height() / 2};
    // Two strokes that share the point at 0.1 to the right make an arrowhead pointing right.
    c.Line(m + Vec2{-0.08f * u, -0.18f * u}, m + Vec2{0.1f * u, 0}, 0.09f * u, Solid(Hex(0xFFFFFF)));
    c.Line(m + Vec2{-0.08f * u, 0.18f * u}, m + Vec2{0.1f * u, 0}, 0.09f * u, Solid(Hex(0xFFFFFF)));
  });
  book.Add("UI/Star", {0.7f, 0.7f}, [](Canvas& c, float u) {
    // A star reaches 0.31 up but only 0.31 * cos 36 = 0.25 down, so its centre is lowered by 0.02
    // to bring the shape nearer to the middle of the picture.
    const Vec2 m{c.width() / 2, c.height() / 2 + 0.02f * u};
    std::vector<Vec2> star;
    for (int p = 0; p < 10; ++p) {
      const float r = (p % 2 ? 0.13f : 0.31f) * u, a = kPi / 2 + static_cast<float>(p) * kPi / 5;
      star.push_back(m + Vec2{std::cos(a) * r, -std::sin(a) * r});
    }
    c.Polygon(star, Paint::Linear(Hex(0xFFE066), m - Vec2{0, 0.3f * u}, Hex(0xF59F00), m + Vec2{0, 0.3f * u}));
  });
  book.Add("UI/Check", {0.6f, 0.6f}, [](Canvas& c, float u) {
    const Vec2 m{c.width() / 2, c.height() / 2};
    c.Circle(m, 0.27f * u, Paint::Radial(Hex(0x69DB7C), m - Vec2{0.08f * u, 0.08f * u}, Hex(0x2F9E44), 0.3f * u));
    // The two strokes share their corner point, so the tick has no gap at the bend.
    c.Line(m + Vec2{-0.12f * u, 0}, m + Vec2{-0.03f * u, 0.1f * u}, 0.07f * u, Solid(Hex(0xFFFFFF)));
    c.Line(m + Vec2{-0.03f * u, 0.1f * u}, m + Vec2{0.14f * u, -0.1f * u}, 0.07f * u, Solid(Hex(0xFFFFFF)));
  });
  // The main screen's icons: settings, the four upgrade lists, the video offer, and the
  // plate game's cover and hint finger.
  struct Icon {
    // The full picture name, prefix included; it is passed to the book as it stands.
    const char* name;
    char32_t emoji;
    std::uint32_t fallback;
  };
  static constexpr std::array<Icon, 12> kIcons{{{"UI/Gear", 0x2699, 0x868E96},
                                               {"UI/Speed", 0x26A1, 0xFCC419},
                                               {"UI/Seats", 0x1FA91, 0xB07D48},
                                               {"UI/Foods", 0x1F35B, 0xF08C00},
                                               {"UI/Drinks", 0x1F377, 0xC2255C},
                                               {"UI/Video", 0x1F3AC, 0x495057},
                                               {"UI/Cloche", 0x1F6CE, 0xADB5BD},
                                               {"UI/Finger", 0x1F446, 0xFFD8A8},
                                               {"UI/Gift", 0x1F381, 0xE03131},
                                               {"UI/Rocket", 0x1F680, 0x1C7ED6},
                                               {"UI/Bag", 0x1F4B0, 0xF59F00},
                                               {"UI/Moon", 0x1F319, 0xFCC419}}};
  // Each icon is copied into its painter. With a height of 0.62 in a box of 0.7, 0.04 units stay
  // free above and below.
  for (const Icon& icon : kIcons)
    book.Add(icon.name, {0.7f, 0.7f},
             [icon](Canvas& c, float u) { EmojiPicture(c, u, icon.emoji, Hex(icon.fallback), 0.62f); });
  // Fills the image directly instead of drawing a shape, so even the border pixels are fully
  // opaque and the picture can be stretched without a soft edge.
  book.Add("Shape/White", {1, 1}, [](Canvas& c, float) { c.image().Fill({255, 255, 255, 255}); });
  book.Add("Shape/Circle", {1, 1}, [](Canvas& c, float) {
    // Sized from the canvas rather than from u. Half a pixel is left at the border so that the
    // smoothed edge is not cut off.
    c.Circle({c.width() / 2, c.height() / 2}, c.width() / 2 - 0.5f, Solid(Hex(0xFFFFFF)));
  });
  return book;
}

}  // namespace

std::span<const std::string_view> ArtCatalog::Foods() {
  // Kept in a static because the function returns a span, which owns nothing; a local array would
  // be gone when the caller reads it.
  static const auto names = FoodNames();
  return names;
}

// The one way to the book, used by Get and Has, so whichever call comes first pays for building
// it. The painters and MakeBook must not call it while the book is being built, since a static
// must not be entered again during its own initialisation.
const engine::PictureBook& ArtCatalog::Book() {
  static const engine::PictureBook book = MakeBook();
  // A static with a comma expression, used to run Share once: the call is made first, then true is
  // stored. It stands after book because it passes on that object's address, which stays valid
  // until the program ends.
  static const bool shared = (engine::PictureBook::Share(&book), true);
  (void)shared;
  return book;
}

engine::Sprite ArtCatalog::Get(std::string_view name) { return Book().Get(name); }
bool ArtCatalog::Has(std::string_view name) { return Book().Has(name); }

std::string ArtCatalog::Customer(int look) {
  // Wraps any number into 0 to 5. In C++ -1 % 6 is -1, so 6 is added and the remainder taken
  // again: -1 gives 5, 6 gives 0 and 7 gives 1.
  return "Customer/" + std::to_string(((look % 6) + 6) % 6);
}

// Wraps in the same way into 0 to 2, so -1 gives 2. Dish differs: it clamps its chef index, so a
// number out of range can show one chef's figure with another's menu.
std::string ArtCatalog::Chef(int look) { return "Chef/" + std::to_string(((look % 3) + 3) % 3); }

// Returns the colour of the wall's lower end, not an average of the gradient, together with the
// trim. The cuisine must match exactly, upper and lower case included.
ArtCatalog::RoomColors ArtCatalog::Walls(std::string_view cuisine) {
  for (const Theme& t : Themes())
    if (t.cuisine == cuisine) return {t.wallBottom, t.trim};
  engine::Log::Warning("no cuisine \"", cuisine, "\"; its walls are drawn as american ones");
  // Goes one level deep, since "american" is in the table; the warning is written once per call
  // with an unknown name.
  return Walls("american");
}

// Picks a food from the cuisine's menu, a table of three chefs by four food types, and returns its
// picture name rather than the sprite.
std::string ArtCatalog::Dish(std::string_view cuisine, int chef, int foodType) {
  for (const Theme& t : Themes())
    if (t.cuisine == cuisine) {
      // Both indexes are clamped, so the result is 0 to 11 and fits the menu. Japanese, chef 1,
      // type 2 gives 1 * 4 + 2 = 6, "IceCream"; chef 5 with type -1 gives 2 * 4 + 0 = 8, "Meat".
      const int i = std::clamp(chef, 0, 2) * 4 + std::clamp(foodType, 0, 3);
      return Food(t.menu[static_cast<std::size_t>(i)]);
    }
  engine::Log::Warning("no cuisine \"", cuisine, "\"; its dishes are drawn as american ones");
  return Dish("american", chef, foodType);
}

}  // namespace game
