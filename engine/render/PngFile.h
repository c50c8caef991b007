// Writes an image as a PNG file (8-bit RGBA, deflate through zlib).
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class PngFile {
 public:
  // The PNG bytes of the image.
  static std::string Encode(const Image& image);
  // Writes the file; false (logged) when it cannot be written.
  static bool Write(const Image& image, const std::filesystem::path& path);
};

}  // namespace engine
