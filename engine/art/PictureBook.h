// A set of named pictures, each with its natural size in world units and the painter that
// makes it: what a game hands the graphics set-up, which paints them into its atlas when a
// renderer first needs them.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/Canvas.h"
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace engine {

class TextureAtlas;

class PictureBook {
 public:
  // Paints into a canvas of the picture's size at u pixels per world unit.
  using Painter = std::function<void(Canvas&, float u)>;

  // Adds (or replaces) the picture of that name.
  void Add(std::string name, Vec2 size, Painter paint);

  // The sprite of that name with its natural size; an unknown name gives a 1 x 1 sprite
  // of that name (it draws nothing and the drawing logs it once).
  Sprite Get(std::string_view name) const;
  bool Has(std::string_view name) const { return _pages.contains(name); }
  std::vector<std::string> Names() const;
  std::size_t size() const { return _pages.size(); }

  // The book that name-only look-ups read (an interface image made from a name, a
  // selectable's looks): the game shares its own when it is first made; until then an
  // empty book, whose sprites keep their name and a 1 x 1 size.
  static const PictureBook& Shared();
  static void Share(const PictureBook* book);

  // Paints the pictures not yet in the atlas at the given density: all of them, or only
  // those whose names start with one of the prefixes ("Food/", "Room/american", ...).
  void PaintInto(TextureAtlas& atlas, float pixelsPerUnit, std::span<const std::string_view> onlyPrefixes = {}) const;

 private:
  struct Page {
    Vec2 size;
    Painter paint;
  };
  std::map<std::string, Page, std::less<>> _pages;
};

}  // namespace engine
