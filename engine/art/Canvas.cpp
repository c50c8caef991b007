/*
 * Draws shapes by measuring a signed distance at pixel centres and turning it into coverage. The
 * shape methods supply a distance function and a bounding box to Fill, which clips the box to the
 * image and calls Blend for the covered pixels. Stamp goes to Blend directly, with a picture's own
 * alpha as coverage. Blend does no bounds check of its own, so both callers keep x and y inside
 * the image.
 */
#include "engine/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Canvas::Blend(int x, int y, Color c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  // Besides saving work, this keeps outA above zero for the division in mix.
  if (a <= 0) return;
  Rgba& d = _image->at(x, y);
  const float da = d.a / 255.0f;
  const float outA = a + da * (1 - a);
  auto mix = [&](float s, std::uint8_t dst) {
    // Colours are stored without alpha multiplied in, so each side is weighted by its alpha and
    // the sum divided by outA. White at a = 0.5 over opaque black gives outA = 1 and v = 0.5,
    // stored as 128.
    const float v = (s * a + dst / 255.0f * da * (1 - a)) / outA;
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<std::uint8_t>(std::lround(outA * 255.0f))};
}

void Canvas::Fill(const Distance& distance, Vec2 min, Vec2 max, const Paint& paint, float softness) {
  // The lower limit keeps the division by soft valid when softness is zero.
  const float soft = std::max(softness, 0.5f);
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x - soft)));
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y - soft)));
  const int x1 = std::min(_image->width() - 1, static_cast<int>(std::ceil(max.x + soft)));
  const int y1 = std::min(_image->height() - 1, static_cast<int>(std::ceil(max.y + soft)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float d = distance(p);
      // Coverage is 1 at half of soft inside the edge, 0.5 on it and 0 at half of soft outside.
      // With soft = 1, d = 0.25 gives 0.25.
      const float coverage = std::clamp(0.5f - d / soft, 0.0f, 1.0f);
      if (coverage > 0) Blend(x, y, paint.At(p), coverage);
    }
}

float Canvas::CircleDistance(Vec2 p, Vec2 centre, float radius) { return Vec2::Distance(p, centre) - radius; }

// Folds p into one quadrant around the centre and measures from the rectangle shrunk by r, then
// takes r off. For a box from (0, 0) to (10, 10) with radius 2, the point (5, 9) has qx = -3 and
// qy = 1, so the result is 1 + 0 - 2 = -1: one pixel inside.
float Canvas::RoundRectDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f;
  const float r = std::min({radius, half.x, half.y});
  const float qx = std::abs(p.x - centre.x) - half.x + r;
  const float qy = std::abs(p.y - centre.y) - half.y + r;
  const float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float Canvas::SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.SqrLength();
  // When both ends coincide t stays 0 and the segment acts as a point, so Line then draws a disc.
  const float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

float Canvas::PolygonDistance(Vec2 p, const std::vector<Vec2>& pts) {
  float best = 1e30f;
  bool inside = false;
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    best = std::min(best, SegmentDistance(p, pts[j], pts[i]));
    // Each edge that a ray from p towards larger x crosses flips inside, so areas covered twice by
    // a self-crossing outline count as outside. The first test also rules out horizontal edges,
    // which would divide by zero.
    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      inside = !inside;
  }
  return inside ? -best : best;
}

void Canvas::Circle(Vec2 c, float r, const Paint& paint, float softness) {
  Fill([=](Vec2 p) { return CircleDistance(p, c, r); }, c - Vec2{r, r}, c + Vec2{r, r}, paint, softness);
}

void Canvas::Ellipse(Vec2 c, Vec2 radii, const Paint& paint, float softness) {
  // Distance scaled from the unit circle: exact enough for edges a pixel wide.
  const float k = std::min(radii.x, radii.y);
  // Multiplying by the shorter radius understates distances along the longer one, so the fade is
  // wider there: with radii 20 and 10, a point 2 pixels past the long end gives (1.1 - 1) * 10 =
  // 1.
  Fill(
      [=](Vec2 p) {
        const Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
        return (q.Length() - 1) * k;
      },
      c - radii, c + radii, paint, softness);
}

void Canvas::Ring(Vec2 c, float inner, float outer, const Paint& paint, float softness) {
  const float mid = (inner + outer) / 2, half = (outer - inner) / 2;
  Fill([=](Vec2 p) { return std::abs(Vec2::Distance(p, c) - mid) - half; }, c - Vec2{outer, outer},
       c + Vec2{outer, outer}, paint, softness);
}

void Canvas::RoundRect(Vec2 min, Vec2 max, float radius, const Paint& paint, float softness) {
  Fill([=](Vec2 p) { return RoundRectDistance(p, min, max, radius); }, min, max, paint, softness);
}

void Canvas::Line(Vec2 a, Vec2 b, float width, const Paint& paint, float softness) {
  const float r = width / 2;
  const Vec2 lo{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r}, hi{std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
  Fill([=](Vec2 p) { return SegmentDistance(p, a, b) - r; }, lo, hi, paint, softness);
}

void Canvas::Polygon(const std::vector<Vec2>& points, const Paint& paint, float softness) {
  if (points.size() < 3) return;
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Capturing by reference avoids copying the points, and Fill is done with the function before it
  // returns.
  Fill([&points](Vec2 p) { return PolygonDistance(p, points); }, lo, hi, paint, softness);
}

void Canvas::CircleOutline(Vec2 c, float r, float width, const Paint& paint) { Ring(c, r - width / 2, r + width / 2, paint); }

void Canvas::RoundRectOutline(Vec2 min, Vec2 max, float radius, float width, const Paint& paint) {
  Fill([=](Vec2 p) { return std::abs(RoundRectDistance(p, min, max, radius)) - width / 2; }, min, max, paint);
}

void Canvas::CircleShadow(Vec2 c, float r, float blur, float alpha) {
  Circle(c, r, Paint::Solid({0, 0, 0, alpha}), blur);
}

void Canvas::RoundRectShadow(Vec2 min, Vec2 max, float radius, float blur, float alpha) {
  RoundRect(min, max, radius, Paint::Solid({0, 0, 0, alpha}), blur);
}

void Canvas::Stamp(const Image& picture, int x, int y) {
  for (int yy = 0; yy < picture.height(); ++yy)
    for (int xx = 0; xx < picture.width(); ++xx) {
      const int tx = x + xx, ty = y + yy;
      if (tx < 0 || ty < 0 || tx >= _image->width() || ty >= _image->height()) continue;
      const Rgba p = picture.at(xx, yy);
      // The picture's alpha is passed as coverage, so the colour's own is set to 1; otherwise it
      // would count twice.
      if (p.a) Blend(tx, ty, p.ToColor().WithAlpha(1), p.a / 255.0f);
    }
}

}  // namespace engine
