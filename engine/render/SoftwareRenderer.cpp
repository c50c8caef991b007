#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/SpanBlend.h"

namespace engine {
namespace {

// The texel columns (or rows) a span of texture coordinates a..b covers, so that sampling
// never strays onto a neighbour in the atlas.
void TexelRange(float a, float b, float size, int& lo, int& hi) {
  lo = static_cast<int>(std::floor(std::min(a, b) * size + 1e-3f));
  hi = std::max(lo, static_cast<int>(std::ceil(std::max(a, b) * size - 1e-3f)) - 1);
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

// n texels of a texture row from column fx on, in 16.16 steps; the columns are held within
// lo..hi unless they are known to lie inside.
void SampleRow(Rgba* out, const Rgba* src, std::int64_t fx, std::int64_t step, int n, bool inside, int lo, int hi) {
  if (inside) {
    for (int k = 0; k < n; ++k, fx += step) out[k] = src[fx >> 16];
  } else {
    for (int k = 0; k < n; ++k, fx += step) out[k] = src[std::clamp(static_cast<int>(fx >> 16), lo, hi)];
  }
}

}  // namespace

void SoftwareRenderer::SetViewport(int x, int y, int width, int height) {
  _viewportSet = true;
  _viewport = {std::max(0, x), std::max(0, y), std::min(_target.width(), x + width), std::min(_target.height(), y + height)};
}

void SoftwareRenderer::Draw(const DrawFrame& frame) {
  if (!_viewportSet && (frame.width != _target.width() || frame.height != _target.height()))
    _target = Image(frame.width, frame.height);
  _texels.resize(static_cast<std::size_t>(_target.width()));
  std::size_t drawnAhead = 0;
  if (!_viewportSet) {
    _clip = {0, 0, _target.width(), _target.height()};
    drawnAhead = Clear(frame);
  } else {
    PaintSides(frame);
    for (int y = _viewport.y0; y < _viewport.y1; ++y)
      std::fill(_target.row(y) + _viewport.x0, _target.row(y) + _viewport.x1, frame.clear);
  }
  const Box whole{0, 0, _target.width(), _target.height()};
  for (const DrawBatch& batch : frame.batches) {
    const Image* texture = TextureOf(frame, batch);
    if (!texture) continue;
    if (_viewportSet) {
      _clip = batch.beyond ? whole : _viewport;
      _dx = static_cast<float>(_viewport.x0);
      _dy = static_cast<float>(_viewport.y0);
    }
    DrawBatch rest = batch;
    if (rest.kind == DrawBatch::Kind::Quads && rest.first < drawnAhead) {
      rest.count -= std::min(rest.count, drawnAhead - rest.first);
      rest.first = drawnAhead;
    }
    DrawShapes(frame, rest, *texture);
  }
}

const Image* SoftwareRenderer::TextureOf(const DrawFrame& frame, const DrawBatch& batch) {
  if (batch.texture < 0 || static_cast<std::size_t>(batch.texture) >= frame.textures.size()) return nullptr;
  const Image* texture = frame.textures[static_cast<std::size_t>(batch.texture)].image;
  return texture && !texture->empty() ? texture : nullptr;
}

std::size_t SoftwareRenderer::Clear(const DrawFrame& frame) {
  const Image* texture = frame.batches.empty() ? nullptr : TextureOf(frame, frame.batches[0]);
  const DrawBatch* first = texture ? &frame.batches[0] : nullptr;
  if (!first || first->kind != DrawBatch::Kind::Quads || first->first != 0 || first->count == 0 ||
      !frame.opaque[0] || !SpansScreen(frame.vertices.data())) {
    _target.Fill(frame.clear);
    return 0;
  }
  const auto everyPixel = static_cast<std::size_t>(_target.width()) * static_cast<std::size_t>(_target.height());
  if (DrawQuad(frame.vertices.data(), *texture, true) == everyPixel) return 1;
  // It left some pixels out, which still hold the last frame: clear, and draw it again.
  _target.Fill(frame.clear);
  DrawQuad(frame.vertices.data(), *texture, true);
  return 1;
}

bool SoftwareRenderer::SpansScreen(const DrawVertex* c) const {
  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return minX < 0.5f && minY < 0.5f && maxX > static_cast<float>(_target.width()) - 0.5f &&
         maxY > static_cast<float>(_target.height()) - 0.5f;
}

void SoftwareRenderer::DrawShapes(const DrawFrame& frame, const DrawBatch& batch, const Image& texture) {
  const bool moved = _dx != 0 || _dy != 0;
  DrawVertex corners[4];
  auto at = [&](const DrawVertex* c, int n) {
    if (!moved) return c;
    for (int k = 0; k < n; ++k) {
      corners[k] = c[k];
      corners[k].x += _dx;
      corners[k].y += _dy;
    }
    return static_cast<const DrawVertex*>(corners);
  };
  for (std::size_t i = batch.first; i < batch.first + batch.count; ++i) {
    if (batch.kind == DrawBatch::Kind::Triangles) {
      DrawTriangle(at(&frame.triangles[i * 3], 3), texture);
    } else {
      DrawQuad(at(&frame.vertices[i * 4], 4), texture, frame.opaque[i] != 0);
    }
  }
}

void SoftwareRenderer::PaintSides(const DrawFrame& frame) {
  SideArt::Paint(_sides, {frame.clear, frame.sideWall, frame.sideTrim}, _target.width(), _target.height(),
                 _viewport.x0, _viewport.x1 - _viewport.x0);
  for (const SideArt::Patch& p : _sides)
    for (int y = std::max(0, p.y); y < std::min(_target.height(), p.y + p.h); ++y)
      std::fill(_target.row(y) + std::max(0, p.x), _target.row(y) + std::min(_target.width(), p.x + p.w), p.color);
}

std::size_t SoftwareRenderer::DrawQuad(const DrawVertex* c, const Image& texture, bool opaque) {
  const float ux = c[1].x - c[0].x, uy = c[1].y - c[0].y;  // along the texture's u
  const float vx = c[3].x - c[0].x, vy = c[3].y - c[0].y;  // along its v
  const float det = ux * vy - uy * vx;
  const Rgba tint = c[0].color;
  if (std::abs(det) < 1e-6f || (!opaque && tint.a == 0)) return 0;

  const float minX = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), maxX = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float minY = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), maxY = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  const int y0 = std::max(_clip.y0, static_cast<int>(std::floor(minY)));
  const int y1 = std::min(_clip.y1 - 1, static_cast<int>(std::ceil(maxY)));
  const float xClipLo = std::max(static_cast<float>(_clip.x0), std::floor(minX));
  const float xClipHi = std::min(static_cast<float>(_clip.x1), std::ceil(maxX) + 1);
  if (y0 > y1 || xClipLo >= xClipHi) return 0;

  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  const float texU0 = c[0].u * tw, texDu = (c[1].u - c[0].u) * tw;
  const float texV0 = c[0].v * th, texDv = (c[3].v - c[0].v) * th;
  int texMinX = 0, texMaxX = 0, texMinY = 0, texMaxY = 0;
  TexelRange(c[0].u, c[1].u, tw, texMinX, texMaxX);
  TexelRange(c[0].v, c[3].v, th, texMinY, texMaxY);

  const bool plainTint = tint == Rgba{255, 255, 255, 255};
  const float sB = vy / det, tB = -uy / det;
  std::size_t written = 0;
  const Rgba* rowSrc = nullptr;  // what _texels was last sampled from
  std::int64_t rowFx = 0, rowStep = 0;
  int rowCount = 0;
  // s at the row's left edge, and the columns where it lies within [0, 1). Where v runs
  // straight down (vx == 0, every upright quad), dy * vx is a zero that leaves the sum as
  // it is: the same on every row, so worked out once.
  float sA = 0, sLo = 0, sHi = 0;
  auto sRow = [&](float dy) {
    sA = (-c[0].x * vy - dy * vx) / det;
    sLo = xClipLo, sHi = xClipHi;
    Constrain(sA, sB, sLo, sHi);
  };
  if (vx == 0) sRow(static_cast<float>(y0) + 0.5f - c[0].y);
  for (int py = y0; py <= y1; ++py) {
    const float dy = static_cast<float>(py) + 0.5f - c[0].y;
    if (vx != 0) sRow(dy);
    const float tA = (ux * dy + uy * c[0].x) / det;
    float lo = sLo, hi = sHi;
    Constrain(tA, tB, lo, hi);
    if (hi < lo) continue;
    const int xa = std::max(static_cast<int>(xClipLo), static_cast<int>(std::ceil(lo - 0.5f)));
    const int xb = std::min(static_cast<int>(xClipHi) - 1, static_cast<int>(std::ceil(hi - 0.5f)) - 1);
    const int n = xb - xa + 1;
    if (n <= 0) continue;
    Rgba* dst = _target.row(py) + xa;
    // The row's texels, sampled straight onto the pixels when opaque, else into _texels.
    Rgba* sampled = opaque ? dst : _texels.data();
    const Rgba* texels = sampled;
    float s = sA + sB * (static_cast<float>(xa) + 0.5f), t = tA + tB * (static_cast<float>(xa) + 0.5f);
    if (tB == 0) {
      // An upright quad: one texel row per pixel row, texel columns stepped in 16.16 fixed point.
      const int ty = std::clamp(static_cast<int>(texV0 + t * texDv), texMinY, texMaxY);
      const Rgba* src = texture.row(ty);
      const float texStep = sB * texDu;
      auto fx = static_cast<std::int64_t>((texU0 + s * texDu) * 65536.0f);
      const auto step = static_cast<std::int64_t>(texStep * 65536.0f);
      const std::int64_t last = fx + step * (n - 1);
      const bool inside = std::min(fx, last) >> 16 >= texMinX && std::max(fx, last) >> 16 <= texMaxX;
      // Drawn at its own size, the texture's row serves as it is (an opaque one is copied
      // as soon as its step is within a ten-thousandth of a texel).
      if (inside && (step == 65536 || (opaque && std::abs(texStep - 1.0f) < 1e-4f))) {
        texels = src + (fx >> 16);
      } else if (opaque) {
        SampleRow(dst, src, fx, step, n, inside, texMinX, texMaxX);
      } else if (src != rowSrc || fx != rowFx || step != rowStep || n != rowCount) {
        // Sampled unless the row above took the very same texels (a magnified quad's rows do).
        SampleRow(sampled, src, fx, step, n, inside, texMinX, texMaxX);
        rowSrc = src, rowFx = fx, rowStep = step, rowCount = n;
      }
    } else {
      for (int k = 0; k < n; ++k, s += sB, t += tB) {
        const int tx = std::clamp(static_cast<int>(texU0 + s * texDu), texMinX, texMaxX);
        const int ty = std::clamp(static_cast<int>(texV0 + t * texDv), texMinY, texMaxY);
        sampled[k] = texture.at(tx, ty);
      }
    }
    written += static_cast<std::size_t>(n);
    if (opaque) {
      if (texels != dst) std::copy(texels, texels + n, dst);
    } else if (plainTint) {
      SpanBlend::Over(dst, texels, n);
    } else {
      SpanBlend::TintedOver(dst, texels, n, tint);
    }
  }
  return written;
}

void SoftwareRenderer::DrawTriangle(const DrawVertex* c, const Image& texture) {
  // Corners snapped to a sixteenth of a pixel, so edge tests are exact: two triangles that
  // share an edge (a fan) neither overlap on it nor leave a gap.
  constexpr std::int64_t kSub = 16;
  std::int64_t x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    x[i] = std::llround(c[i].x * kSub);
    y[i] = std::llround(c[i].y * kSub);
  }
  auto edge = [&](int a, int b, std::int64_t px, std::int64_t py) {
    return (x[b] - x[a]) * (py - y[a]) - (y[b] - y[a]) * (px - x[a]);
  };
  std::int64_t area = edge(0, 1, x[2], y[2]);
  if (area == 0) return;
  int order[3] = {0, 1, 2};
  if (area < 0) {
    std::swap(order[1], order[2]);
    std::swap(x[1], x[2]);
    std::swap(y[1], y[2]);
    area = -area;
  }
  const DrawVertex* v[3] = {&c[order[0]], &c[order[1]], &c[order[2]]};
  // The pixels whose centres may fall inside, on the target.
  auto span = [](const std::int64_t (&p)[3], int from, int to, int& lo, int& hi) {
    lo = static_cast<int>(std::max<std::int64_t>(from, std::min({p[0], p[1], p[2]}) / kSub - 1));
    hi = static_cast<int>(std::min<std::int64_t>(to - 1, std::max({p[0], p[1], p[2]}) / kSub + 1));
  };
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  span(x, _clip.x0, _clip.x1, x0, x1);
  span(y, _clip.y0, _clip.y1, y0, y1);
  if (x0 > x1 || y0 > y1) return;

  // An edge owns the pixel centres that lie exactly on it only from one side.
  std::int64_t bias[3];
  const int from[3] = {1, 2, 0}, to[3] = {2, 0, 1};  // edge k lies opposite corner k
  for (int k = 0; k < 3; ++k) {
    const std::int64_t dx = x[to[k]] - x[from[k]], dy = y[to[k]] - y[from[k]];
    bias[k] = dy < 0 || (dy == 0 && dx > 0) ? 0 : -1;
  }
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  int texMinX = 0, texMaxX = 0, texMinY = 0, texMaxY = 0;
  TexelRange(std::min({v[0]->u, v[1]->u, v[2]->u}), std::max({v[0]->u, v[1]->u, v[2]->u}), tw, texMinX, texMaxX);
  TexelRange(std::min({v[0]->v, v[1]->v, v[2]->v}), std::max({v[0]->v, v[1]->v, v[2]->v}), th, texMinY, texMaxY);
  const Rgba tint = c[0].color;
  const float inv = 1.0f / static_cast<float>(area);
  for (int py = y0; py <= y1; ++py) {
    const std::int64_t cy = py * kSub + kSub / 2;
    Rgba* dst = _target.row(py);
    for (int px = x0; px <= x1; ++px) {
      const std::int64_t cx = px * kSub + kSub / 2;
      std::int64_t w[3];
      bool inside = true;
      for (int k = 0; k < 3 && inside; ++k) {
        w[k] = edge(from[k], to[k], cx, cy);
        inside = w[k] + bias[k] >= 0;
      }
      if (!inside) continue;
      const float a = static_cast<float>(w[0]) * inv, b = static_cast<float>(w[1]) * inv;
      const float g = static_cast<float>(w[2]) * inv;
      const float u = a * v[0]->u + b * v[1]->u + g * v[2]->u, t = a * v[0]->v + b * v[1]->v + g * v[2]->v;
      const int tx = std::clamp(static_cast<int>(std::floor(u * tw)), texMinX, texMaxX);
      const int ty = std::clamp(static_cast<int>(std::floor(t * th)), texMinY, texMaxY);
      SpanBlend::Put(dst[px], texture.at(tx, ty), tint);
    }
  }
}

}  // namespace engine
