/*
 * Turns a recorded timeline into a chart image, and on request into a PNG. The axes are fitted
 * once from the samples, and the grid, the opening marks and both curves then map through that
 * same Axes value, so they agree on every pixel. Shapes go through the canvas and text through
 * Writer, which both work on the one image. Later steps paint over earlier ones, so the order of
 * calls in Draw decides what stays visible.
 */
#include "app/autoplay/EconomyChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/art/Canvas.h"
#include "engine/art/Paint.h"
#include "engine/core/Log.h"
#include "engine/render/FontChain.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PngFile.h"
#include "engine/render/Rgba.h"
#include "engine/render/TextRenderer.h"
#include "game/data/money/CurrencyTool.h"

namespace app {
namespace {

using engine::Color;
using engine::Paint;
using engine::Vec2;

// The plot runs from 130 to 1360 across and from 80 to 700 down, so it is 1230 by 620 pixels. The
// margins hold the tick labels, the axis titles and the heading.
constexpr float kLeft = 130, kRight = EconomyChart::kWidth - 40, kTop = 80, kBottom = EconomyChart::kHeight - 100;
// Written as fractions of 255 to match the image's fill of 250, 250, 252. The boxes behind the
// restaurant names use this colour and would show as patches if the two differed.
constexpr Color kPaper{250 / 255.0f, 250 / 255.0f, 252 / 255.0f, 1};
constexpr Color kInk{0.15f, 0.15f, 0.2f, 1};
constexpr Color kGrid{0.86f, 0.87f, 0.9f, 1};
constexpr Color kBalance{0.12f, 0.4f, 0.85f, 1};
constexpr Color kIncome{0.92f, 0.45f, 0.1f, 1};
constexpr Color kOpening{0.2f, 0.62f, 0.3f, 1};

// Writes text with the engine's fonts, anchored at its alignment point on the middle of the
// line; turned a quarter left when upright (for the vertical axis).
class Writer {
 public:
  // The image is only pointed to, so it must outlive the writer.
  explicit Writer(engine::Image& image) : _image(&image) {}

  // Pixels from the anchor of left-aligned text to its right end.
  float Width(const std::string& text, int size) {
    // Width and Text share this buffer, so what a layout puts there lasts only until the next call
    // of either.
    _glyphs.clear();
    _fonts.Layout(text, size, false, engine::TextAlignment::Left, _glyphs);
    // Starts at 0, so a text without glyphs has no width.
    float right = 0;
    for (const engine::PlacedGlyph& g : _glyphs) right = std::max(right, g.x + g.width);
    return right;
  }

  // Lays the text out, then copies it texel by texel. Only the atlas's alpha is used, as the
  // coverage of the wanted colour.
  void Text(const std::string& text, Vec2 at, int size, Color colour,
            engine::TextAlignment alignment = engine::TextAlignment::Left, bool bold = false, bool upright = false) {
    _glyphs.clear();
    _fonts.Layout(text, size, bold, alignment, _glyphs);
    const engine::Image& atlas = _fonts.image();
    for (const engine::PlacedGlyph& g : _glyphs)
      for (int y = 0; y < g.region.height; ++y)
        for (int x = 0; x < g.region.width; ++x) {
          const engine::Rgba texel = atlas.at(g.region.x + x, g.region.y + y);
          const float dx = g.x + static_cast<float>(x), dy = g.y + static_cast<float>(y);
          // Upright text swaps the axes: what lay to the right of the anchor goes up, and what lay
          // below it goes right. An offset of (10, 3) lands at (at.x + 3, at.y - 10).
          const Vec2 p = upright ? Vec2{at.x + dy, at.y - dx} : Vec2{at.x + dx, at.y + dy};
          Blend(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), colour, texel.a / 255.0f);
        }
  }

 private:
  void Blend(int x, int y, Color c, float coverage) {
    // Text may run over the edge of the image; the pixels outside are dropped here, before at() is
    // asked for them.
    if (x < 0 || y < 0 || x >= _image->width() || y >= _image->height() || coverage <= 0) return;
    engine::Rgba& dst = _image->at(x, y);
    const float a = c.a * coverage;
    // Moves a channel from its old value towards the new one by the share a. With d = 250, s =
    // 0.15 and a = 0.5 that is 250 + (38.25 - 250) * 0.5, rounded to 144.
    auto mix = [a](std::uint8_t d, float s) { return static_cast<std::uint8_t>(std::lround(d + (s * 255.0f - d) * a)); };
    dst = {mix(dst.r, c.r), mix(dst.g, c.g), mix(dst.b, c.b), 255};
  }

  engine::Image* _image;
  engine::GlyphCache _fonts{engine::FontChain::Default("en")};
  std::vector<engine::PlacedGlyph> _glyphs;
};

// The mapping from hours and money to pixels of the plot area.
struct Axes {
  // The defaults already make a usable plot. Both divisors, hours and highDecade - lowDecade, must
  // stay above zero, and FitAxes keeps them so.
  double hours = 1;
  int lowDecade = 0, highDecade = 1;

  // With hours = 2, a time of 3600 seconds falls halfway: 130 + 0.5 * 1230 = 745.
  float X(double seconds) const { return kLeft + static_cast<float>(seconds / 3600.0 / hours) * (kRight - kLeft); }
  float Y(double money) const {
    // Zero and negative money have no logarithm, so they are drawn on the bottom line.
    const double decade = money > 0 ? std::log10(money) : lowDecade;
    const double t = (std::clamp(decade, double(lowDecade), double(highDecade)) - lowDecade) / (highDecade - lowDecade);
    // Pixels count downwards, hence the subtraction. With decades 0 to 4, a value of 100 gives t =
    // 0.5 and y = 700 - 310 = 390.
    return kBottom - static_cast<float>(t) * (kBottom - kTop);
  }
};

// Rounds the range of positive values outwards to whole powers of ten: values from 50 to 30000
// give decades 1 to 5, an axis from 10 to 100000.
Axes FitAxes(const AutoplayTimeline& timeline) {
  // Starting points that the first positive value replaces; high still at 0 afterwards means that
  // there was none.
  double low = 1e300, high = 0, end = 1;
  for (const auto& s : timeline.Samples()) {
    for (double v : {s.balance, s.income})
      if (v > 0) low = std::min(low, v), high = std::max(high, v);
    end = std::max(end, s.time);
  }
  Axes axes;
  // At least a quarter of an hour, so a very short run still gets a sensible width.
  axes.hours = std::max(end / 3600.0, 0.25);
  // Without a positive value low is still 1e300, so the default decades are kept.
  if (high <= 0) return axes;
  axes.lowDecade = static_cast<int>(std::floor(std::log10(low)));
  // If every value is exactly 100, floor and ceil both give 2; the extra decade keeps Y from
  // dividing by zero.
  axes.highDecade = std::max(axes.lowDecade + 1, static_cast<int>(std::ceil(std::log10(high))));
  return axes;
}

// A tick step that gives at most a dozen labels.
double HourStep(double hours) {
  // The steps ascend, so the first that fits is the finest. For 10 hours, 0.25 and 0.5 give 40 and
  // 20 steps, and 1 gives 10 and is taken.
  for (double step : {0.25, 0.5, 1.0, 2.0, 3.0, 4.0, 6.0, 12.0, 24.0})
    if (hours / step <= 12) return step;
  return 48;
}

std::string HoursText(double hours) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", hours);  // the quarter steps in full: 1.25, not 1.2
  return text;
}

void DrawFrame(engine::Canvas& canvas, Writer& writer, const Axes& axes) {
  for (int decade = axes.lowDecade; decade <= axes.highDecade; ++decade) {
    const float y = axes.Y(std::pow(10.0, decade));
    canvas.Line({kLeft, y}, {kRight, y}, 1, Paint::Solid(kGrid));
    writer.Text(game::CurrencyTool::CurrencyFormat(std::pow(10.0, decade), "F1", true), {kLeft - 12, y}, 18, kInk,
                engine::TextAlignment::Right);
  }
  const double step = HourStep(axes.hours);
  // The small tolerance keeps the tick at the right edge when the span falls a hair short of a
  // whole step.
  for (double h = 0; h <= axes.hours + 1e-9; h += step) {
    const float x = axes.X(h * 3600);
    canvas.Line({x, kTop}, {x, kBottom}, 1, Paint::Solid(kGrid));
    writer.Text(HoursText(h), {x, kBottom + 20}, 18, kInk, engine::TextAlignment::Center);
  }
  // The two axis lines come after the grid, because its first lines lie in the same place.
  canvas.Line({kLeft, kBottom}, {kRight, kBottom}, 2, Paint::Solid(kInk));
  canvas.Line({kLeft, kTop}, {kLeft, kBottom}, 2, Paint::Solid(kInk));
  writer.Text("game time (hours)", {(kLeft + kRight) / 2, kBottom + 58}, 22, kInk, engine::TextAlignment::Center, true);
  writer.Text("money (log scale)", {32, (kTop + kBottom) / 2}, 22, kInk, engine::TextAlignment::Center, true, true);
  writer.Text("Bistro economy: the headless player's balance and income", {(kLeft + kRight) / 2, 34}, 26, kInk,
              engine::TextAlignment::Center, true);
}

// Each name on the highest row where it clears the names before it, so that restaurants
// opened minutes apart stay readable; the lines first, so that none runs through a name.
void DrawOpenings(engine::Canvas& canvas, Writer& writer, const AutoplayTimeline& timeline, const Axes& axes) {
  constexpr int kRows = 6, kSize = 16;
  constexpr float kGap = 6, kRowHeight = 20;
  for (const auto& opening : timeline.Openings()) {
    const float x = axes.X(opening.second);
    // Dashes of 6 pixels with gaps of 6; the last one is cut off at the bottom axis.
    for (float y = kTop; y < kBottom; y += 12) canvas.Line({x, y}, {x, std::min(y + 6, kBottom)}, 1.5f, Paint::Solid(kOpening));
  }
  // The right end of the latest name in each row. The hugely negative start marks a row as free.
  std::array<float, kRows> rowEnd;
  rowEnd.fill(-1e9f);
  for (const auto& [id, time] : timeline.Openings()) {
    // A name whose left is 204 and whose width is 80 ends at 284; with the gap of 6, the next one
    // at 254 does not clear it and moves to row 1.
    const float left = axes.X(time) + 4;
    std::size_t row = 0;
    while (row + 1 < kRows && rowEnd[row] + kGap > left) ++row;
    // The search stops at the last row without testing it, so the test is made again here.
    if (rowEnd[row] + kGap > left)  // every row taken: the one that frees soonest
      row = static_cast<std::size_t>(std::min_element(rowEnd.begin(), rowEnd.end()) - rowEnd.begin());
    rowEnd[row] = left + writer.Width(id, kSize);
    const float y = kTop + 12 + static_cast<float>(row) * kRowHeight;
    canvas.RoundRect({left - 2, y - kRowHeight / 2}, {rowEnd[row] + 2, y + kRowHeight / 2}, 3, Paint::Solid(kPaper));
    writer.Text(id, {left, y}, kSize, kOpening);
  }
}

// Joins neighbouring samples with straight lines; value picks which field is plotted. Fewer than
// two samples draw nothing.
template <typename Value>
void DrawSeries(engine::Canvas& canvas, const AutoplayTimeline& timeline, const Axes& axes, Color colour, Value value) {
  const auto& samples = timeline.Samples();
  for (std::size_t i = 1; i < samples.size(); ++i)
    canvas.Line({axes.X(samples[i - 1].time), axes.Y(value(samples[i - 1]))},
                {axes.X(samples[i].time), axes.Y(value(samples[i]))}, 2.2f, Paint::Solid(colour));
}

void DrawLegend(engine::Canvas& canvas, Writer& writer) {
  // The box hangs from the lower right corner of the plot, 78 pixels high, which fits three rows
  // 24 apart. A further entry needs a larger offset here.
  const float x = kRight - 330, y = kBottom - 90;
  canvas.RoundRect({x, y}, {kRight - 10, kBottom - 12}, 8, Paint::Solid(Color{1, 1, 1, 0.92f}));
  canvas.RoundRectOutline({x, y}, {kRight - 10, kBottom - 12}, 8, 1, Paint::Solid(kGrid));
  const std::pair<const char*, Color> entries[] = {{"balance", kBalance}, {"income per second", kIncome},
                                                   {"a restaurant opens", kOpening}};
  float row = y + 18;
  for (const auto& [label, colour] : entries) {
    canvas.Line({x + 14, row}, {x + 54, row}, 3, Paint::Solid(colour));
    writer.Text(label, {x + 66, row}, 18, kInk);
    row += 24;
  }
}

}  // namespace

engine::Image EconomyChart::Draw(const AutoplayTimeline& timeline) {
  engine::Image image(kWidth, kHeight, engine::Rgba{250, 250, 252, 255});  // kPaper
  engine::Canvas canvas(image);
  Writer writer(image);
  const Axes axes = FitAxes(timeline);
  DrawFrame(canvas, writer, axes);
  DrawOpenings(canvas, writer, timeline, axes);
  // Income goes first, so the balance stays on top where the curves cross, and the legend then
  // covers both.
  DrawSeries(canvas, timeline, axes, kIncome, [](const AutoplayTimeline::Sample& s) { return s.income; });
  DrawSeries(canvas, timeline, axes, kBalance, [](const AutoplayTimeline::Sample& s) { return s.balance; });
  DrawLegend(canvas, writer);
  return image;
}

bool EconomyChart::Write(const AutoplayTimeline& timeline, const std::filesystem::path& path) {
  return engine::PngFile::Write(Draw(timeline), path);
}

}  // namespace app
