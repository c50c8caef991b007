/*
 * Compares the QR picture with the matrix that libqrencode itself produces for the same text. The
 * picture is first reduced to a grid of dark and light modules, which also proves that each module
 * is a solid block. The grid is then checked cell by cell, quiet border included. Texts that
 * cannot be encoded must give an empty image.
 */
#include "client/ads/QRCode.h"

#include <gtest/gtest.h>
#include <qrencode.h>

namespace {

using GameClient::QRCode;

// Reads the module grid back from the picture: the colour at the middle of every module,
// after checking that every module is one solid colour.
std::vector<std::vector<bool>> ReadBack(const engine::Image& picture) {
  // Only the width is used, so the caller checks first that the picture is square and a whole
  // number of modules wide.
  const int side = picture.width() / QRCode::kPixelsPerModule;
  std::vector<std::vector<bool>> modules(static_cast<std::size_t>(side), std::vector<bool>(static_cast<std::size_t>(side)));
  for (int my = 0; my < side; ++my)
    for (int mx = 0; mx < side; ++mx) {
      // The module's top-left pixel serves as the reference for all its other pixels.
      const engine::Rgba first = picture.at(mx * QRCode::kPixelsPerModule, my * QRCode::kPixelsPerModule);
      for (int y = 0; y < QRCode::kPixelsPerModule; ++y)
        for (int x = 0; x < QRCode::kPixelsPerModule; ++x)
          EXPECT_EQ(picture.at(mx * QRCode::kPixelsPerModule + x, my * QRCode::kPixelsPerModule + y), first);
      EXPECT_TRUE(first == (engine::Rgba{0, 0, 0, 255}) || first == (engine::Rgba{255, 255, 255, 255}));
      // Stored by row, then column. Only black or white passed the check above, so a red value of
      // 0 means dark.
      modules[static_cast<std::size_t>(my)][static_cast<std::size_t>(mx)] = first.r == 0;
    }
  return modules;
}

TEST(QRCodeTest, ThePictureReadsBackAsLibqrencodesMatrixAtLevelL) {
  const std::string link = "https://example.com/bistro/restaurants/thai?from=tv";
  const engine::Image picture = QRCode::Encode(link);
  ASSERT_FALSE(picture.empty());
  ASSERT_EQ(picture.width(), picture.height());
  ASSERT_EQ(picture.width() % QRCode::kPixelsPerModule, 0);
  const auto modules = ReadBack(picture);

  // Version 0 lets the library choose the smallest symbol that fits. The level must match the
  // encoder's, or the matrices would differ.
  QRcode* reference = QRcode_encodeData(static_cast<int>(link.size()), reinterpret_cast<const unsigned char*>(link.data()),
                                        0, QR_ECLEVEL_L);
  ASSERT_NE(reference, nullptr);
  const int quiet = QRCode::kQuietModules;
  ASSERT_EQ(static_cast<int>(modules.size()), reference->width + 2 * quiet);
  for (int y = 0; y < static_cast<int>(modules.size()); ++y)
    for (int x = 0; x < static_cast<int>(modules.size()); ++x) {
      // Cells in the border must be light. Inside, the border is subtracted: the cell at (quiet,
      // quiet) is data[0], and the one below it is data[width].
      const bool inside = x >= quiet && y >= quiet && x < quiet + reference->width && y < quiet + reference->width;
      // Only the lowest bit of each byte tells dark from light; the others carry information about
      // the module's role.
      const bool dark = inside && (reference->data[(y - quiet) * reference->width + (x - quiet)] & 1) != 0;
      ASSERT_EQ(modules[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], dark) << x << "," << y;
    }
  // Row 0 at the top: the finder pattern's dark corner is top-left of the symbol.
  EXPECT_TRUE(modules[static_cast<std::size_t>(quiet)][static_cast<std::size_t>(quiet)]);
  // The library allocates the symbol and the caller has to free it.
  QRcode_free(reference);
}

TEST(QRCodeTest, NothingIsEncodedForAnEmptyOrOverlongText) {
  EXPECT_TRUE(QRCode::Encode("").empty());
  // One byte past the limit, the shortest text that must be refused for its length.
  EXPECT_TRUE(QRCode::Encode(std::string(QRCode::kMaxTextBytes + 1, 'a')).empty());
}

}  // namespace
