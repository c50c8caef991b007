/*
 * Estimates how much room a text takes without asking a font, then turns that into a world-space
 * box. The estimate is in local units; bounds() applies the object's scale and anchor on each
 * call, so nothing is cached.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Utf8.h"

namespace engine {

Vec2 TextRenderer::EstimatedSize() const {
  constexpr float kNarrow = 0.55f, kWide = 1.0f;  // of the line height
  float line = 0, widest = 0;
  int lines = _text.empty() ? 0 : 1;
  for (char32_t c : Utf8::Decode(_text)) {
    if (c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      // A trailing newline counts too: "a\n" is two lines.
      ++lines;
      continue;
    }
    line += Utf8::IsWide(c) ? kWide : kNarrow;
  }
  widest = std::max(widest, line);
  return {widest * _fontSize, static_cast<float>(lines) * _fontSize};
}

Rect TextRenderer::bounds() const {
  const Vec2 s = EstimatedSize();
  const float anchor = _alignment == TextAlignment::Left ? 0.0f : _alignment == TextAlignment::Center ? 0.5f : 1.0f;
  const Transform& t = transform();
  const Vec3 scale = t.lossyScale();
  const Vec2 size{s.x * std::abs(scale.x), s.y * std::abs(scale.y)};
  const Vec2 origin = t.TransformPoint(Vec3(_anchorOffset, 0)).xy();
  // A size of 4 by 1 centred at (10, 5) gives x 8, y 4.5.
  return {origin.x - anchor * size.x, origin.y - size.y / 2, size.x, size.y};
}

}  // namespace engine
