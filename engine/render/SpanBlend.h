// Puts a row of texels over a row of pixels, tinted and blended by their alpha, several pixels at a time.
//
// Each texel is first multiplied by the tint, channel by channel, then blended over its
// pixel: dst = src * a + dst * (255 - a) per colour channel, the alpha becoming
// a + dst.a * (255 - a), every product x * y / 255 rounded the same way. Where the
// processor has SSE2, four pixels go at once in 16-bit lanes with the very same rounding,
// so the pixels do not depend on the processor.
#pragma once

#include "engine/render/Rgba.h"

namespace engine {

class SpanBlend {
 public:
  // texels[i] over dst[i] for i < count, untinted: an opaque texel is copied, a clear one
  // leaves its pixel.
  static void Over(Rgba* dst, const Rgba* texels, int count);
  // The same with every texel multiplied by the tint first.
  static void TintedOver(Rgba* dst, const Rgba* texels, int count, Rgba tint);
  // One texel over one pixel, by whichever of the two fits the tint.
  static void Put(Rgba& dst, Rgba texel, Rgba tint);
};

}  // namespace engine
