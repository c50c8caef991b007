// Rows of texels blend over rows of pixels exactly as the rounded formula says, whatever
// the row's length (the pixels taken four at a time and the ones left over alike).
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpanBlend.h"

namespace engine {
namespace {

// x * y / 255 rounded to the nearest, halves up.
unsigned Product(unsigned x, unsigned y) { return (2 * x * y + 255) / 510; }

// The texel, tinted, over the pixel: colour src * a + dst * (255 - a), alpha a + dst.a * (255 - a).
Rgba Expected(Rgba dst, Rgba texel, Rgba tint) {
  const unsigned a = Product(texel.a, tint.a), keep = 255 - a;
  auto channel = [&](unsigned t, unsigned by, unsigned d) {
    return static_cast<std::uint8_t>(Product(Product(t, by), a) + Product(d, keep));
  };
  return {channel(texel.r, tint.r, dst.r), channel(texel.g, tint.g, dst.g), channel(texel.b, tint.b, dst.b),
          static_cast<std::uint8_t>(a + Product(dst.a, keep))};
}

auto Byte = [](int v) { return static_cast<std::uint8_t>(v & 255); };

TEST(SpanBlendTest, EveryAlphaOverEveryPixelRoundsAsTheFormula) {
  // Each row: one texel alpha over many colours and pixels; every tenth pixel value.
  const Rgba tints[] = {{255, 255, 255, 255}, {250, 237, 209, 255}, {69, 43, 26, 224}, {255, 255, 255, 3},
                        {0, 128, 255, 0}};
  std::vector<Rgba> texels(256), dst(256), want(256);
  for (const Rgba tint : tints) {
    for (int a = 0; a < 256; ++a) {
      for (int d = 0; d < 256; d += 10) {
        for (int i = 0; i < 256; ++i) {
          texels[i] = {Byte(i), Byte(255 - i), Byte(i * 7), Byte(a)};
          dst[i] = {Byte(d), Byte(d + i), Byte(255 - d), Byte(d * 3 + i)};
          want[i] = Expected(dst[i], texels[i], tint);
        }
        if (tint == Rgba{255, 255, 255, 255}) {
          SpanBlend::Over(dst.data(), texels.data(), 256);
        } else {
          SpanBlend::TintedOver(dst.data(), texels.data(), 256, tint);
        }
        ASSERT_EQ(dst, want) << "tint alpha " << int{tint.a} << ", texel alpha " << a << ", pixel " << d;
      }
    }
  }
}

TEST(SpanBlendTest, RowsOfAnyLengthTouchOnlyTheirPixels) {
  // Alphas clear, opaque and between, in runs that do and do not fill groups of four.
  const std::uint8_t alphas[] = {0, 0, 0, 0, 255, 255, 255, 255, 0, 128, 255, 7, 200, 0, 255};
  const Rgba tint{90, 180, 255, 200}, pixel{10, 20, 30, 40};
  for (int length = 0; length <= 15; ++length) {
    for (const bool tinted : {false, true}) {
      std::vector<Rgba> texels, dst(17, pixel), want(17, pixel);
      for (int i = 0; i < length; ++i) {
        texels.push_back({Byte(i * 40), Byte(255 - i * 9), Byte(i), alphas[i]});
        want[i + 1] = Expected(pixel, texels.back(), tinted ? tint : Rgba{255, 255, 255, 255});
      }
      if (tinted) {
        SpanBlend::TintedOver(dst.data() + 1, texels.data(), length, tint);
      } else {
        SpanBlend::Over(dst.data() + 1, texels.data(), length);
      }
      EXPECT_EQ(dst, want) << "length " << length << (tinted ? ", tinted" : "");
    }
  }
}

}  // namespace
}  // namespace engine
