#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// x * y / 255, rounded, for bytes.
inline unsigned Mul255(unsigned x, unsigned y) {
  const unsigned p = x * y + 128;
  return (p + (p >> 8)) >> 8;
}

inline void BlendOver(Rgba& dst, unsigned r, unsigned g, unsigned b, unsigned a) {
  const unsigned keep = 255 - a;
  dst.r = static_cast<std::uint8_t>(Mul255(r, a) + Mul255(dst.r, keep));
  dst.g = static_cast<std::uint8_t>(Mul255(g, a) + Mul255(dst.g, keep));
  dst.b = static_cast<std::uint8_t>(Mul255(b, a) + Mul255(dst.b, keep));
  dst.a = static_cast<std::uint8_t>(a + Mul255(dst.a, keep));
}

// The pixel columns whose centres give f(x) = a + b * x within [0, 1).
void Constrain(float a, float b, float& lo, float& hi) {
  if (std::abs(b) < 1e-12f) {
    if (a < 0 || a >= 1) hi = lo - 1;
    return;
  }
  float x0 = (0 - a) / b, x1 = (1 - a) / b;
  if (x0 > x1) std::swap(x0, x1);
  lo = std::max(lo, x0);
  hi = std::min(hi, x1);
}

// Whether the first quad is opaque and hides the whole screen (a room's floor does), so
// clearing first would be wasted.
bool CoversScreen(const DrawFrame& frame) {
  if (frame.quadCount() == 0 || !frame.opaque[0] || frame.batches.empty() || frame.batches[0].firstQuad != 0) return false;
  const DrawVertex* q = frame.vertices.data();
  const bool upright = q[0].y == q[1].y && q[0].x == q[3].x;
  return upright && std::min(q[0].x, q[2].x) <= 0 && std::max(q[0].x, q[2].x) >= static_cast<float>(frame.width) &&
         std::min(q[0].y, q[2].y) <= 0 && std::max(q[0].y, q[2].y) >= static_cast<float>(frame.height);
}

}  // namespace

void SoftwareRenderer::Draw(const DrawFrame& frame) {
  if (frame.width != _target.width() || frame.height != _target.height()) _target = Image(frame.width, frame.height);
  if (!CoversScreen(frame)) _target.Fill(frame.clear);
  for (const DrawBatch& batch : frame.batches) {
    if (batch.texture < 0 || static_cast<std::size_t>(batch.texture) >= frame.textures.size()) continue;
    const Image* texture = frame.textures[static_cast<std::size_t>(batch.texture)].image;
    if (!texture || texture->empty()) continue;
    for (std::size_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q)
      DrawQuad(&frame.vertices[q * 4], *texture, frame.opaque[q] != 0);
  }
}

void SoftwareRenderer::DrawQuad(const DrawVertex* c, const Image& texture, bool opaque) {
  const float ux = c[1].x - c[0].x, uy = c[1].y - c[0].y;  // along the texture's u
  const float vx = c[3].x - c[0].x, vy = c[3].y - c[0].y;  // along its v
  const float det = ux * vy - uy * vx;
  if (std::abs(det) < 1e-6f) return;

  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(_target.height() - 1, static_cast<int>(std::ceil(maxY)));
  const float xClipLo = std::max(0.0f, std::floor(minX)), xClipHi = std::min(static_cast<float>(_target.width()), std::ceil(maxX) + 1);
  if (y0 > y1 || xClipLo >= xClipHi) return;

  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  const float texU0 = c[0].u * tw, texDu = (c[1].u - c[0].u) * tw;
  const float texV0 = c[0].v * th, texDv = (c[3].v - c[0].v) * th;
  const int texMinX = static_cast<int>(std::floor(std::min(c[0].u, c[1].u) * tw + 1e-3f));
  const int texMaxX = std::max(texMinX, static_cast<int>(std::ceil(std::max(c[0].u, c[1].u) * tw - 1e-3f)) - 1);
  const int texMinY = static_cast<int>(std::floor(std::min(c[0].v, c[3].v) * th + 1e-3f));
  const int texMaxY = std::max(texMinY, static_cast<int>(std::ceil(std::max(c[0].v, c[3].v) * th - 1e-3f)) - 1);

  const Rgba tint = c[0].color;
  const bool plainTint = tint == Rgba{255, 255, 255, 255};
  const float sB = vy / det, tB = -uy / det;
  for (int py = y0; py <= y1; ++py) {
    const float dy = static_cast<float>(py) + 0.5f - c[0].y;
    const float sA = (-c[0].x * vy - dy * vx) / det;
    const float tA = (ux * dy + uy * c[0].x) / det;
    float lo = xClipLo, hi = xClipHi;
    Constrain(sA, sB, lo, hi);
    Constrain(tA, tB, lo, hi);
    if (hi < lo) continue;
    const int xa = std::max(static_cast<int>(xClipLo), static_cast<int>(std::ceil(lo - 0.5f)));
    const int xb = std::min(static_cast<int>(xClipHi) - 1, static_cast<int>(std::ceil(hi - 0.5f)) - 1);
    Rgba* dst = _target.row(py);
    float s = sA + sB * (static_cast<float>(xa) + 0.5f), t = tA + tB * (static_cast<float>(xa) + 0.5f);
    if (tB == 0) {
      // An upright quad: one texel row per pixel row, texel columns stepped in 16.16 fixed point.
      const int ty = std::clamp(static_cast<int>(texV0 + t * texDv), texMinY, texMaxY);
      const Rgba* src = texture.row(ty);
      const float texStep = sB * texDu;
      auto fx = static_cast<std::int64_t>((texU0 + s * texDu) * 65536.0f);
      const auto step = static_cast<std::int64_t>(texStep * 65536.0f);
      const std::int64_t last = fx + step * (xb - xa);
      const bool inside = std::min(fx, last) >> 16 >= texMinX && std::max(fx, last) >> 16 <= texMaxX;
      if (opaque && inside && std::abs(texStep - 1.0f) < 1e-4f) {  // drawn at its own size: copy the row
        std::copy(src + (fx >> 16), src + (fx >> 16) + (xb - xa + 1), dst + xa);
        continue;
      }
      auto texelAt = [&](std::int64_t f) {
        return inside ? src[f >> 16] : src[std::clamp(static_cast<int>(f >> 16), texMinX, texMaxX)];
      };
      if (opaque) {
        for (int px = xa; px <= xb; ++px, fx += step) dst[px] = texelAt(fx);
      } else if (plainTint) {
        for (int px = xa; px <= xb; ++px, fx += step) {
          const Rgba texel = texelAt(fx);
          if (texel.a == 255) {
            dst[px] = texel;
          } else if (texel.a != 0) {
            BlendOver(dst[px], texel.r, texel.g, texel.b, texel.a);
          }
        }
      } else {
        for (int px = xa; px <= xb; ++px, fx += step) {
          const Rgba texel = texelAt(fx);
          const unsigned a = Mul255(texel.a, tint.a);
          if (a != 0) BlendOver(dst[px], Mul255(texel.r, tint.r), Mul255(texel.g, tint.g), Mul255(texel.b, tint.b), a);
        }
      }
      continue;
    }
    for (int px = xa; px <= xb; ++px, s += sB, t += tB) {
      const int tx = std::clamp(static_cast<int>(texU0 + s * texDu), texMinX, texMaxX);
      const int ty = std::clamp(static_cast<int>(texV0 + t * texDv), texMinY, texMaxY);
      const Rgba texel = texture.at(tx, ty);
      if (opaque) {
        dst[px] = texel;
        continue;
      }
      if (plainTint) {
        if (texel.a == 0) continue;
        if (texel.a == 255) {
          dst[px] = texel;
        } else {
          BlendOver(dst[px], texel.r, texel.g, texel.b, texel.a);
        }
        continue;
      }
      const unsigned a = Mul255(texel.a, tint.a);
      if (a == 0) continue;
      BlendOver(dst[px], Mul255(texel.r, tint.r), Mul255(texel.g, tint.g), Mul255(texel.b, tint.b), a);
    }
  }
}

}  // namespace engine
