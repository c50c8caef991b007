/*
 * Decodes a PNG into RGBA pixels in steps ordered by cost: file size, header, picture dimensions,
 * and only then the pixel buffer. The caller's picture changes only on success, through the final
 * move.
 */
#include "client/ads/AdPicture.h"

#include <png.h>

#include <cstring>

namespace GameClient {

bool AdPicture::Decode(std::string_view bytes, engine::Image& picture, std::string& error) {
  if (bytes.size() > kMaxBytes) {
    error = "the picture has " + std::to_string(bytes.size()) + " bytes, more than " + std::to_string(kMaxBytes);
    return false;
  }
  png_image image;
  // libpng's simplified API needs the struct zeroed and its version set before reading begins.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("not a readable PNG (") + image.message + ")";
    png_image_free(&image);
    return false;
  }
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
      image.height > static_cast<png_uint_32>(kMaxSide)) {
    error = "the picture is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels; at most " + std::to_string(kMaxSide) + " a side are shown";
    png_image_free(&image);
    return false;
  }
  // Asking for RGBA makes libpng convert other colour types to four 8-bit channels, matching the
  // 4-byte Rgba asserted below. The row stride of 0 means tightly packed rows, so the image's rows
  // must be contiguous.
  image.format = PNG_FORMAT_RGBA;
  engine::Image decoded(static_cast<int>(image.width), static_cast<int>(image.height));
  static_assert(sizeof(engine::Rgba) == 4);
  engine::Rgba* pixels = decoded.row(0);
  if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr)) {
    error = std::string("the PNG is damaged (") + image.message + ")";
    png_image_free(&image);
    return false;
  }
  picture = std::move(decoded);
  return true;
}

}  // namespace GameClient
