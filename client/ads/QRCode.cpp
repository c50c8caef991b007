/*
 * Encodes a text with libqrencode and paints it as a black and white picture. Modules builds the
 * matrix with its light border, and Encode enlarges each entry to a square of pixels. A code 21
 * modules wide becomes a 29 x 29 matrix and a picture of 580 x 580 pixels.
 */
#include "client/ads/QRCode.h"

#include <qrencode.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace GameClient {

std::optional<std::vector<std::vector<bool>>> QRCode::Modules(std::string_view text) {
  if (text.empty() || text.size() > kMaxTextBytes) {
    engine::Log::Warning("no QR code for a text of ", text.size(), " bytes (1 to ", kMaxTextBytes, " are encoded)");
    return std::nullopt;
  }
  const std::string data(text);
  // The library allocates the code, so QRcode_free must release it; the unique_ptr does so on each
  // return.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeData(static_cast<int>(data.size()), reinterpret_cast<const unsigned char*>(data.data()), 0,
                        QR_ECLEVEL_L),
      &QRcode_free);
  if (!code) {
    engine::Log::Warning("the QR code could not be made for a text of ", text.size(), " bytes");
    return std::nullopt;
  }
  const int side = code->width + 2 * kQuietModules;
  // Every entry starts as false, so the border stays light without being written.
  std::vector<std::vector<bool>> modules(static_cast<std::size_t>(side), std::vector<bool>(static_cast<std::size_t>(side)));
  // Only the lowest bit of a library byte is the colour; the higher bits describe the module's
  // role and are masked off.
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x)
      modules[static_cast<std::size_t>(y + kQuietModules)][static_cast<std::size_t>(x + kQuietModules)] =
          (code->data[y * code->width + x] & 1) != 0;
  return modules;
}

engine::Image QRCode::Encode(std::string_view text) {
  const auto modules = Modules(text);
  if (!modules) return {};
  const int side = static_cast<int>(modules->size());
  engine::Image picture(side * kPixelsPerModule, side * kPixelsPerModule, engine::Rgba{255, 255, 255, 255});
  const engine::Rgba black{0, 0, 0, 255};
  for (int y = 0; y < picture.height(); ++y) {
    // Integer division maps pixels to modules: pixel rows 0 to 19 read matrix row 0, rows 20 to 39
    // read row 1.
    const std::vector<bool>& row = (*modules)[static_cast<std::size_t>(y / kPixelsPerModule)];
    engine::Rgba* pixels = picture.row(y);
    for (int x = 0; x < picture.width(); ++x)
      if (row[static_cast<std::size_t>(x / kPixelsPerModule)]) pixels[x] = black;
  }
  return picture;
}

}  // namespace GameClient
