#include "client/ads/AdPictures.h"

#include <algorithm>

#include "engine/render/TextureAtlas.h"

namespace GameClient {
namespace {

engine::TextureAtlas*& Atlas() {
  static engine::TextureAtlas* atlas = nullptr;
  return atlas;
}

}  // namespace

void AdPictures::UseAtlas(engine::TextureAtlas* atlas) { Atlas() = atlas; }

engine::Sprite AdPictures::Put(const std::string& name, const engine::Image& picture) {
  engine::TextureAtlas* atlas = Atlas();
  if (!atlas || picture.empty()) return {};
  if (!atlas->Contains(name)) {
    const int side = std::max(picture.width(), picture.height());
    const bool shrink = side > kMaxSide;
    const engine::Image packed =
        shrink ? picture.Shrunk(std::max(1, picture.width() * kMaxSide / side), std::max(1, picture.height() * kMaxSide / side))
               : picture;
    if (!atlas->Add(name, packed)) return {};
  }
  return engine::Sprite(name, {static_cast<float>(picture.width()), static_cast<float>(picture.height())});
}

}  // namespace GameClient
