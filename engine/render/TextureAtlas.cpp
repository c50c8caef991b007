/*
 * Packs pictures left to right on shelves stacked downwards, each shelf as tall as its tallest
 * picture with border. Add moves the shelf cursor, copies the pixels and records the region that
 * Find later returns. Clear and Resize reset cursor, regions and pixels together; room is not
 * given back picture by picture.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

TextureAtlas::TextureAtlas(int width, int height) : _image(width, height) {}

std::optional<AtlasRegion> TextureAtlas::Add(const std::string& name, const Image& picture) {
  if (auto it = _regions.find(name); it != _regions.end()) {
    Log::Warning("the atlas already holds \"", name, "\"; the new picture is not added");
    return it->second;
  }
  const int w = picture.width() + 2 * kPadding, h = picture.height() + 2 * kPadding;
  if (picture.empty() || w > _image.width() || h > _image.height()) {
    Log::Error("picture \"", name, "\" (", picture.width(), "x", picture.height(), ") cannot go into the atlas");
    return std::nullopt;
  }
  // The row is full, so the next shelf starts below the tallest picture of this one. In an atlas
  // 100 wide, a 30-wide picture needs 32 and no longer fits once _shelfX passes 68.
  if (_shelfX + w > _image.width()) {
    _shelfY += _shelfHeight;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + h > _image.height()) {
    Log::Error("the atlas is full; \"", name, "\" is left out");
    return std::nullopt;
  }
  const int x = _shelfX + kPadding, y = _shelfY + kPadding;
  _image.Blit(picture, x, y);
  // The border: edge pixels repeated outwards (corners included).
  for (int yy = y - kPadding; yy < y + picture.height() + kPadding; ++yy) {
    const int sy = std::clamp(yy - y, 0, picture.height() - 1);
    for (int xx = x - kPadding; xx < x + picture.width() + kPadding; ++xx) {
      const int sx = std::clamp(xx - x, 0, picture.width() - 1);
      // Blit has already written the inside, so only the border is filled here.
      if (sx != xx - x || sy != yy - y) _image.at(xx, yy) = picture.at(sx, sy);
    }
  }
  _shelfX += w;
  _shelfHeight = std::max(_shelfHeight, h);
  ++_version;
  AtlasRegion region{x, y, picture.width(), picture.height(),
                     picture.IsOpaque(0, 0, picture.width(), picture.height())};
  _regions.emplace(name, region);
  return region;
}

// The pointer holds until Clear or Resize, as std::map does not move its entries on insertion.
const AtlasRegion* TextureAtlas::Find(std::string_view name) const {
  auto it = _regions.find(name);
  return it == _regions.end() ? nullptr : &it->second;
}

void TextureAtlas::Resize(int width, int height) {
  _image = Image(width, height);
  Clear();
}

void TextureAtlas::Clear() {
  _image.Fill({});
  _regions.clear();
  _shelfX = _shelfY = _shelfHeight = 0;
  ++_version;
}

// The open shelf counts in full, even with a single picture on it.
float TextureAtlas::fill() const {
  return static_cast<float>(_shelfY + _shelfHeight) / static_cast<float>(_image.height());
}

}  // namespace engine
