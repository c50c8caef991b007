/*
 * Holds one atlas source for the whole program and packs pictures into that atlas on request. A
 * source must be set before Put can return a valid sprite, and it is asked again on each Put.
 */
#include "client/ads/AdPictures.h"

#include <algorithm>
#include <utility>

#include "engine/render/TextureAtlas.h"

namespace GameClient {
namespace {

std::function<engine::TextureAtlas*()>& Source() {
  static std::function<engine::TextureAtlas*()> source;
  return source;
}

}  // namespace

void AdPictures::UseAtlas(engine::TextureAtlas* atlas) {
  UseAtlasFrom(atlas ? std::function<engine::TextureAtlas*()>([atlas] { return atlas; }) : nullptr);
}

void AdPictures::UseAtlasFrom(std::function<engine::TextureAtlas*()> source) { Source() = std::move(source); }

engine::Sprite AdPictures::Put(const std::string& name, const engine::Image& picture) {
  if (!Source() || picture.empty()) return {};
  engine::TextureAtlas* atlas = Source()();
  if (!atlas) return {};
  if (!atlas->Contains(name)) {
    // The longer side becomes kMaxSide: 800 x 600 packs as 400 x 300. For 2000 x 3 the height
    // would round to 0, so it is held at 1.
    const int side = std::max(picture.width(), picture.height());
    const bool shrink = side > kMaxSide;
    const engine::Image packed =
        shrink ? picture.Shrunk(std::max(1, picture.width() * kMaxSide / side), std::max(1, picture.height() * kMaxSide / side))
               : picture;
    if (!atlas->Add(name, packed)) return {};
  }
  // The sprite carries the original size, not the packed one.
  return engine::Sprite(name, {static_cast<float>(picture.width()), static_cast<float>(picture.height())});
}

}  // namespace GameClient
