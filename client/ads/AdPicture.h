// Pictures of house ads as they come over the network or from the cache: only PNG, at most
// kMaxBytes of file and kMaxSide pixels a side, decoded by libpng with those limits so a
// damaged or oversized file gives an error text, never a crash or a huge allocation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace GameClient {

class AdPicture {
 public:
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
  static constexpr int kMaxSide = 2048;

  // The picture in bytes; false with error set when it is not a PNG within the limits.
  static bool Decode(std::string_view bytes, engine::Image& picture, std::string& error);
};

}  // namespace GameClient
