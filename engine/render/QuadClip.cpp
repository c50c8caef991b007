/*
 * Clips textured quads and convex polygons to a rectangle on the CPU. Apply cuts an upright quad
 * as two independent spans, one per axis, through CutSpan; ApplyToPolygon runs CutPolygon once for
 * each side of the rectangle. In both, texture coordinates are interpolated along with positions,
 * so the picture is cropped and not squeezed.
 */
#include "engine/render/QuadClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cuts the span a..b (drawn from texture coordinate ta to tb) to lo..hi.
bool CutSpan(float& a, float& b, float& ta, float& tb, float lo, float hi) {
  // A mirrored span is cut in ascending order and turned back at the end. Cutting 0..100 with
  // texture 0..1 to 25..60 leaves texture 0.25..0.6.
  const bool reversed = a > b;
  float p = reversed ? b : a, q = reversed ? a : b;
  float tp = reversed ? tb : ta, tq = reversed ? ta : tb;
  if (q <= lo || p >= hi) return false;
  const float len = q - p;
  if (len <= 0) return false;
  const float np = std::max(p, lo), nq = std::min(q, hi);
  const float ntp = tp + (tq - tp) * (np - p) / len, ntq = tp + (tq - tp) * (nq - p) / len;
  p = np;
  q = nq;
  tp = ntp;
  tq = ntq;
  if (reversed) {
    a = q, b = p, ta = tq, tb = tp;
  } else {
    a = p, b = q, ta = tp, tb = tq;
  }
  return true;
}

// Keeps the side of one clip edge where inside(v) >= 0, cutting the edges that cross it.
template <typename Inside>
int CutPolygon(DrawVertex (&poly)[QuadClip::kMaxCorners], int count, Inside inside) {
  DrawVertex out[QuadClip::kMaxCorners];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const DrawVertex& a = poly[i];
    const DrawVertex& b = poly[(i + 1) % count];
    const float da = inside(a), db = inside(b);
    if (da >= 0 && n < QuadClip::kMaxCorners) out[n++] = a;
    // The corners lie on different sides, so da - db is not zero: distances 3 and -1 put the new
    // corner at t = 0.75.
    if ((da < 0) != (db < 0) && n < QuadClip::kMaxCorners) {
      const float t = da / (da - db);
      DrawVertex m = a;
      m.x = a.x + (b.x - a.x) * t;
      m.y = a.y + (b.y - a.y) * t;
      m.u = a.u + (b.u - a.u) * t;
      m.v = a.v + (b.v - a.v) * t;
      out[n++] = m;
    }
  }
  // Collected apart from poly, because the last edge still needs the original first corner.
  std::copy(out, out + n, poly);
  return n;
}

}  // namespace

// Each cut adds at most one corner to a convex polygon, so a quad ends with 8 at most, just what
// kMaxCorners holds.
int QuadClip::ApplyToPolygon(DrawVertex (&poly)[kMaxCorners], int count, const Rect& clip) {
  count = CutPolygon(poly, count, [&](const DrawVertex& v) { return v.x - clip.x; });
  count = CutPolygon(poly, count, [&](const DrawVertex& v) { return clip.xMax() - v.x; });
  count = CutPolygon(poly, count, [&](const DrawVertex& v) { return v.y - clip.y; });
  count = CutPolygon(poly, count, [&](const DrawVertex& v) { return clip.yMax() - v.y; });
  return count >= 3 ? count : 0;
}

bool QuadClip::Apply(DrawVertex (&q)[4], const Rect& clip) {
  constexpr float kEps = 1e-3f;
  const bool upright = std::abs(q[0].y - q[1].y) < kEps && std::abs(q[3].y - q[2].y) < kEps &&
                       std::abs(q[0].x - q[3].x) < kEps && std::abs(q[1].x - q[2].x) < kEps;
  if (!upright) {
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const auto& v : q) {
      minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
      minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // Only the bounding box is tested, so a turned quad may be kept although just its box reaches
    // the clip.
    return maxX > clip.x && minX < clip.xMax() && maxY > clip.y && minY < clip.yMax();
  }
  float x0 = q[0].x, x1 = q[1].x, u0 = q[0].u, u1 = q[1].u;
  float y0 = q[0].y, y1 = q[3].y, v0 = q[0].v, v1 = q[3].v;
  // The corners are written only after both cuts succeed, so a rejected quad is left unchanged.
  if (!CutSpan(x0, x1, u0, u1, clip.x, clip.xMax()) || !CutSpan(y0, y1, v0, v1, clip.y, clip.yMax())) return false;
  q[0].x = q[3].x = x0;
  q[1].x = q[2].x = x1;
  q[0].u = q[3].u = u0;
  q[1].u = q[2].u = u1;
  q[0].y = q[1].y = y0;
  q[3].y = q[2].y = y1;
  q[0].v = q[1].v = v0;
  q[3].v = q[2].v = v1;
  return true;
}

}  // namespace engine
