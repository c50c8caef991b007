// Many pictures packed into one image, so that one texture serves a whole frame of sprites.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

struct AtlasRegion {
  int x = 0, y = 0, width = 0, height = 0;  // pixels within the atlas, top-left origin
  bool opaque = false;  // every pixel has full alpha (drawn without blending)
};

class TextureAtlas {
 public:
  explicit TextureAtlas(int width = 2048, int height = 2048);

  // Packs a picture under a name (replacing nothing: a name already present is kept and
  // logged). Returns the region, or none (logged) when the atlas is full.
  std::optional<AtlasRegion> Add(const std::string& name, const Image& picture);
  const AtlasRegion* Find(std::string_view name) const;
  // Forgets every picture (a cache starting over).
  void Clear();
  // Forgets every picture and takes a new size (a cache starting over larger).
  void Resize(int width, int height);
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::size_t size() const { return _regions.size(); }

  const Image& image() const { return _image; }
  // Grows by one with every change, so a backend knows when to upload the image again.
  std::uint64_t version() const { return _version; }
  // The share of the atlas's rows used so far, 0..1.
  float fill() const;

 private:
  // Free space is taken shelf by shelf; each picture gets a one-pixel border copied
  // from its own edge, so that filtering never reads a neighbour.
  static constexpr int kPadding = 1;
  Image _image;
  std::map<std::string, AtlasRegion, std::less<>> _regions;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  std::uint64_t _version = 1;
};

}  // namespace engine
