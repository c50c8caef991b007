#include "engine/ui/UIText.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Of the line height; letters beyond ASCII (Cyrillic, accented, Thai) run near 0.62.
constexpr float kNarrow = 0.62f, kWide = 1.0f;
// Bold letters of the interface font run this much wider than the table's regular ones.
constexpr float kBoldWidth = 1.08f;
// Small text is hinted wider than the table says: best fit leaves this share of the width.
constexpr float kFitShare = 0.95f;

// The advances of the interface font's printable ASCII characters (from the space), in
// thousandths of its size, so carets and wrapping land where the glyphs are drawn.
constexpr short kAscii[95] = {
    260, 268, 400, 646, 572, 826, 705, 221, 296, 296, 551, 572, 268, 322, 268, 372,  // space to /
    572, 572, 572, 572, 572, 572, 572, 572, 572, 572, 268, 268, 572, 572, 572, 429,  // 0 to ?
    899, 639, 648, 632, 729, 556, 516, 725, 738, 279, 267, 618, 524, 907, 763, 780,  // @ to O
    602, 780, 618, 549, 553, 729, 613, 918, 582, 576, 559, 329, 372, 329, 572, 422,  // P to _
    572, 561, 615, 480, 615, 564, 344, 615, 618, 258, 258, 534, 258, 935, 618, 605,  // ` to o
    615, 615, 413, 479, 361, 618, 508, 786, 529, 508, 470, 372, 551, 372, 572};      // p to ~

// A mark drawn over or under the letter before it (the accents that combine, Thai vowels
// and tone marks above and below the line) takes no room of its own.
bool Combining(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

float Width(char32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<float>(kAscii[c - 0x20]) / 1000.0f;
  if (Combining(c)) return 0;
  return Utf8::IsWide(c) ? kWide : kNarrow;
}

}  // namespace

UIText::UIText(std::string text, float fontSize) : TextRenderer(text, fontSize), _content(std::move(text)), _maxSize(fontSize) {
  SetSortingLayerID(SortingLayers::kUI);
  SetCanvasOnly();
  SetRaycastTarget(false);  // labels let taps through to their button, as players expect
}

void UIText::SetText(std::string text) {
  if (text == _content) return;
  _content = std::move(text);
  TextRenderer::SetText(_content);
  _dirty = true;
}

void UIText::SetFontSize(float size) {
  _maxSize = size;
  TextRenderer::SetFontSize(size);
  _dirty = true;
}

void UIText::SetVerticalAlignment(VerticalAlignment v) {
  _vertical = v;
  _dirty = true;
}

void UIText::SetWrap(bool wrap) {
  _wrap = wrap;
  _dirty = true;
}

void UIText::SetBestFit(float minSize) {
  _bestFitMin = std::max(1.0f, minSize);
  _dirty = true;
}

void UIText::ClearBestFit() {
  _bestFitMin = 0;
  TextRenderer::SetFontSize(_maxSize);
  _dirty = true;
}

float UIText::Spread() const { return bold() ? kBoldWidth : 1.0f; }

float UIText::EstimateWidth(std::u32string_view text, float fontSize) {
  float w = 0;
  for (char32_t c : text) w += Width(c);
  return w * fontSize;
}

float UIText::EstimateWidth(std::string_view text, float fontSize) {
  float w = 0;
  for (std::size_t pos = 0; pos < text.size();) w += Width(Utf8::Next(text, pos));
  return w * fontSize;
}

namespace {

// Chinese and Japanese break between any two characters; Korean, like the alphabets,
// between words.
bool BreaksAnywhere(char32_t c) {
  const bool hangul = (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
  return Utf8::IsWide(c) && !hangul;
}

}  // namespace

// Breaks at spaces, and anywhere next to a Chinese or Japanese character; a word wider than
// the line is broken where it reaches the edge (and brokeWord says so).
std::string UIText::Wrapped(float size, float width, int& lines, bool& brokeWord) const {
  brokeWord = false;
  const float spread = Spread();
  std::string out;
  lines = _content.empty() ? 0 : 1;
  float line = 0;
  std::size_t lineStart = 0, breakAt = std::string::npos;  // byte offsets in out
  float widthAtBreak = 0;
  auto newLine = [&] {
    out += '\n';
    ++lines;
    line = 0;
    lineStart = out.size();
    breakAt = std::string::npos;
  };
  for (std::size_t pos = 0; pos < _content.size();) {
    const char32_t c = Utf8::Next(_content, pos);
    if (c == U'\n') {
      newLine();
      continue;
    }
    const float w = Width(c) * size * spread;
    if (_wrap && width > 0 && line + w > width && out.size() > lineStart) {
      if (c == U' ') {  // a space at the edge becomes the break
        newLine();
        continue;
      }
      if (breakAt != std::string::npos && !BreaksAnywhere(c)) {
        // Move the last word down: the break replaces its space (or follows a wide character).
        const bool space = out[breakAt] == ' ';
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(breakAt + (space ? 0 : 1)), '\n');
        if (space) out.erase(breakAt + 1, 1);
        line -= widthAtBreak;
        lineStart = breakAt + 1;
        ++lines;
        breakAt = std::string::npos;
      } else {
        brokeWord = brokeWord || !BreaksAnywhere(c);
        newLine();
      }
    }
    if (c == U' ') {
      breakAt = out.size();
      widthAtBreak = line + w;
    } else if (BreaksAnywhere(c)) {
      breakAt = out.size() + (c < 0x10000 ? 2 : 3);  // after it: the last byte of the character
      widthAtBreak = line + w;
    }
    Utf8::Append(out, c);
    line += w;
  }
  return out;
}

void UIText::Refresh() {
  float size = _maxSize;
  bool broke = false;
  std::string shown = Wrapped(size, _rect.width, _lines, broke);
  if (bestFit()) {
    auto fits = [&](float s, const std::string& text, int lines) {
      if (static_cast<float>(lines) * s * kLineSkip > _rect.height + 0.5f) return false;
      float widest = 0, lineW = 0;
      for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = Utf8::Next(text, pos);
        lineW = c == U'\n' ? 0 : lineW + Width(c) * s * Spread();
        widest = std::max(widest, lineW);
      }
      return widest <= _rect.width * kFitShare + 0.5f;
    };
    // A smaller size is better than a word cut in two.
    while (size > _bestFitMin && (broke || !fits(size, shown, _lines))) {
      size = std::max(_bestFitMin, size - std::max(1.0f, size * 0.05f));
      shown = Wrapped(size, _rect.width, _lines, broke);
    }
  }
  TextRenderer::SetFontSize(size);
  TextRenderer::SetText(std::move(shown));
}

void UIText::FitRect(const Rect& rect) {
  if (_dirty || rect.width != _rect.width || rect.height != _rect.height) {
    _rect = rect;
    _dirty = false;
    if (_wrap || bestFit()) Refresh();
    else _lines = static_cast<int>(std::count(_content.begin(), _content.end(), '\n')) + 1;
  }
  _rect = rect;
  const float x = alignment() == TextAlignment::Left ? rect.x : alignment() == TextAlignment::Right ? rect.xMax() : rect.center().x;
  const float half = static_cast<float>(_lines) * fontSize() * kLineSkip / 2;
  const float y = _vertical == VerticalAlignment::Top ? rect.yMax() - half
                  : _vertical == VerticalAlignment::Bottom ? rect.y + half
                                                            : rect.center().y;
  SetAnchorOffset({x, y});
}

Vec2 UIText::PreferredSize() const {
  float widest = 0, line = 0;
  int lines = _content.empty() ? 0 : 1;
  for (std::size_t pos = 0; pos < _content.size();) {
    const char32_t c = Utf8::Next(_content, pos);
    if (c == U'\n') {
      ++lines;
      line = 0;
      continue;
    }
    line += Width(c) * _maxSize * Spread();
    widest = std::max(widest, line);
  }
  return {widest, static_cast<float>(lines) * _maxSize * kLineSkip};
}

}  // namespace engine
