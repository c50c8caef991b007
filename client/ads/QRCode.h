// A link drawn as a QR code (error-correction level L, byte mode, the smallest version that
// holds it, a quiet zone of four light modules): dark modules black, light ones white,
// each 20 x 20 pixels, row 0 of the module matrix at the top.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace GameClient {

class QRCode {
 public:
  static constexpr int kPixelsPerModule = 20;
  static constexpr int kQuietModules = 4;
  // Longer texts are not encoded (the picture would outgrow any screen).
  static constexpr std::size_t kMaxTextBytes = 1024;

  // The module matrix, quiet zone included (true: dark), row 0 first; none (logged) when
  // the text is empty, too long or cannot be encoded.
  static std::optional<std::vector<std::vector<bool>>> Modules(std::string_view text);
  // The picture of the matrix; an empty image when there is none.
  static engine::Image Encode(std::string_view text);
};

}  // namespace GameClient
