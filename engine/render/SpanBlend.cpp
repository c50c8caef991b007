#include "engine/render/SpanBlend.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

constexpr Rgba kPlain{255, 255, 255, 255};

// x * y / 255, rounded, for bytes.
inline unsigned Mul255(unsigned x, unsigned y) {
  const unsigned p = x * y + 128;
  return (p + (p >> 8)) >> 8;
}

// Mul255 of both bytes of a pair held in bits 0-7 and 16-23, at once: neither lane's
// product with its rounding (at most 65,407) reaches into the other.
inline std::uint32_t Mul255Pair(std::uint32_t pair, unsigned y) {
  const std::uint32_t p = pair * y + 0x00800080u;
  return ((p + ((p >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// dst = src * a + dst * (255 - a), per channel; the alpha becomes a + dst.a * (255 - a).
// No channel's sum passes 255 (a + (255 - a) at most), so the lanes never carry.
inline void BlendOver(Rgba& dst, unsigned r, unsigned g, unsigned b, unsigned a) {
  static_assert(sizeof(Rgba) == 4 && std::endian::native == std::endian::little, "r in the low byte");
  const unsigned keep = 255 - a;
  const auto d = std::bit_cast<std::uint32_t>(dst);
  const std::uint32_t rb = Mul255Pair(r | (b << 16), a) + Mul255Pair(d & 0x00FF00FFu, keep);
  const std::uint32_t ga = (Mul255(g, a) | (a << 16)) + Mul255Pair((d >> 8) & 0x00FF00FFu, keep);
  dst = std::bit_cast<Rgba>(rb | (ga << 8));
}

inline void PutPlain(Rgba& dst, Rgba texel) {
  if (texel.a == 255) {
    dst = texel;
  } else if (texel.a != 0) {
    BlendOver(dst, texel.r, texel.g, texel.b, texel.a);
  }
}

inline void PutTinted(Rgba& dst, Rgba texel, Rgba tint) {
  const unsigned a = Mul255(texel.a, tint.a);
  if (a != 0) BlendOver(dst, Mul255(texel.r, tint.r), Mul255(texel.g, tint.g), Mul255(texel.b, tint.b), a);
}

#if defined(__SSE2__)
// Two pixels widen to eight 16-bit lanes (r g b a r g b a), where Mul255 fits exactly:
// x * y + 128 is at most 65,153 and that plus its >> 8 at most 65,407. The blend needs no
// test for the ends: a texel of alpha 255 comes out as itself, one of alpha 0 leaves the
// pixel as it was, as the scalar code has it.

inline __m128i Mul255Lanes(__m128i x, __m128i y) {
  const __m128i p = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(p, _mm_srli_epi16(p, 8)), 8);
}

// src over dst for two widened pixels; src's alpha lanes weigh it.
inline __m128i OverLanes(__m128i src, __m128i dst) {
  const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
  // With the alpha lanes at 255 their product is a itself: the result's alpha a + dst.a * (255 - a).
  const __m128i lifted = _mm_or_si128(src, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(Mul255Lanes(lifted, a), Mul255Lanes(dst, keep));
}

// Bits 3, 7, 11 and 15 of a byte mask: the four pixels' alpha bytes.
constexpr int kAlphaBits = 0x8888;

inline __m128i Load(const Rgba* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(Rgba* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
inline int AlphaMask(__m128i pixels, __m128i byte) { return _mm_movemask_epi8(_mm_cmpeq_epi8(pixels, byte)) & kAlphaBits; }
#endif

}  // namespace

void SpanBlend::Over(Rgba* dst, const Rgba* texels, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1);
  for (; i + 4 <= count; i += 4) {
    const __m128i s = Load(texels + i);
    if (AlphaMask(s, zero) == kAlphaBits) continue;
    if (AlphaMask(s, ones) == kAlphaBits) {
      Store(dst + i, s);
      continue;
    }
    const __m128i d = Load(dst + i);
    const __m128i lo = OverLanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = OverLanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    Store(dst + i, _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < count; ++i) PutPlain(dst[i], texels[i]);
}

void SpanBlend::TintedOver(Rgba* dst, const Rgba* texels, int count, Rgba tint) {
  if (tint.a == 0) return;  // every texel's alpha becomes 0
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), ones = _mm_set1_epi8(-1);
  const __m128i by = _mm_set_epi16(tint.a, tint.b, tint.g, tint.r, tint.a, tint.b, tint.g, tint.r);
  const bool solidTint = tint.a == 255;
  for (; i + 4 <= count; i += 4) {
    const __m128i s = Load(texels + i);
    if (AlphaMask(s, zero) == kAlphaBits) continue;
    const __m128i lo = Mul255Lanes(_mm_unpacklo_epi8(s, zero), by);
    const __m128i hi = Mul255Lanes(_mm_unpackhi_epi8(s, zero), by);
    if (solidTint && AlphaMask(s, ones) == kAlphaBits) {  // opaque after the tint too: it hides the pixel
      Store(dst + i, _mm_packus_epi16(lo, hi));
      continue;
    }
    const __m128i d = Load(dst + i);
    Store(dst + i, _mm_packus_epi16(OverLanes(lo, _mm_unpacklo_epi8(d, zero)), OverLanes(hi, _mm_unpackhi_epi8(d, zero))));
  }
#endif
  for (; i < count; ++i) PutTinted(dst[i], texels[i], tint);
}

void SpanBlend::Put(Rgba& dst, Rgba texel, Rgba tint) {
  if (tint == kPlain) {
    PutPlain(dst, texel);
  } else {
    PutTinted(dst, texel, tint);
  }
}

}  // namespace engine
