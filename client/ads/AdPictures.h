// Puts pictures that arrive while the game runs (house-ad images, their QR codes) where the
// interface can draw them: the program hands over its art atlas, or where to get it on first
// use (so that a run that never shows such a picture never paints the art); each
// picture is packed under its own name (shrunk to at most kMaxSide pixels a side) and
// drawn as a sprite of that name. Without an atlas (headless tools, tests) nothing is packed.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {
class TextureAtlas;
}

namespace GameClient {

class AdPictures {
 public:
  static constexpr int kMaxSide = 400;

  static void UseAtlas(engine::TextureAtlas* atlas);
  static void UseAtlasFrom(std::function<engine::TextureAtlas*()> source);
  // The sprite of the picture packed under name (packed once; later calls find it); an
  // invalid sprite when there is no atlas, the picture is empty or the atlas is full.
  static engine::Sprite Put(const std::string& name, const engine::Image& picture);
};

}  // namespace GameClient
