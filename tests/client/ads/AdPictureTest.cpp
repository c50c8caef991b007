/*
 * Encodes a small image, decodes it again and compares the pixels, then feeds the decoder inputs
 * it must refuse. The same output image is reused throughout, so a refusal that touched it would
 * show.
 */
#include "client/ads/AdPicture.h"

#include <gtest/gtest.h>

#include "engine/render/PngFile.h"

namespace {

using GameClient::AdPicture;

TEST(AdPictureTest, DecodesAPngAndRefusesDamagedHugeOrForeignFiles) {
  engine::Image original(4, 3, engine::Rgba{10, 20, 30, 255});
  // One odd, half-transparent pixel off the diagonal makes swapped axes or a lost alpha visible.
  original.at(1, 2) = engine::Rgba{200, 100, 50, 128};
  const std::string png = engine::PngFile::Encode(original);
  engine::Image decoded;
  std::string error;
  ASSERT_TRUE(AdPicture::Decode(png, decoded, error)) << error;
  EXPECT_EQ(decoded.pixels(), original.pixels());

  const std::string cut = png.substr(0, png.size() / 2);
  // A well-formed PNG, one pixel too wide, so only its size can be the reason for refusal.
  const std::string huge = engine::PngFile::Encode(engine::Image(AdPicture::kMaxSide + 1, 1));
  for (const std::string& bad : {cut, huge, std::string("GIF89a...."), std::string(AdPicture::kMaxBytes + 1, 'x')}) {
    // Cleared each round, so a text left from the previous refusal cannot pass for a new one.
    error.clear();
    EXPECT_FALSE(AdPicture::Decode(bad, decoded, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(decoded.pixels(), original.pixels());  // left as it was
  }
}

}  // namespace
