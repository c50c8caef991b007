/*
 * Stores painters by name and runs them only when PaintInto fills an atlas. Get needs just the
 * size given to Add, so sprites can be made before their pictures are painted. The shared book is
 * a plain pointer that Shared reads on each call.
 */
#include "engine/art/PictureBook.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureAtlas.h"

namespace engine {

void PictureBook::Add(std::string name, Vec2 size, Painter paint) {
  _pages.insert_or_assign(std::move(name), Page{size, std::move(paint)});
}

Sprite PictureBook::Get(std::string_view name) const {
  const auto it = _pages.find(name);
  return Sprite(std::string(name), it == _pages.end() ? Vec2{1, 1} : it->second.size);
}

namespace {
// Not owned: a shared book must outlive its use here, or be replaced through Share first.
const PictureBook* sharedBook = nullptr;
}  // namespace

const PictureBook& PictureBook::Shared() {
  static const PictureBook empty;
  return sharedBook ? *sharedBook : empty;
}

void PictureBook::Share(const PictureBook* book) { sharedBook = book; }

std::vector<std::string> PictureBook::Names() const {
  std::vector<std::string> names;
  names.reserve(_pages.size());
  for (const auto& [name, page] : _pages) names.push_back(name);
  return names;
}

void PictureBook::PaintInto(TextureAtlas& atlas, float pixelsPerUnit, std::span<const std::string_view> onlyPrefixes) const {
  for (const auto& [name, page] : _pages) {
    if (!onlyPrefixes.empty() &&
        std::none_of(onlyPrefixes.begin(), onlyPrefixes.end(),
                     [&name = name](std::string_view p) { return name.starts_with(p); }))
      continue;
    // A name already in the atlas keeps its pixels, even if Add has since replaced its painter.
    if (atlas.Contains(name)) continue;
    // At 32 pixels per unit, 1.5 units give 48 pixels; 0.01 units round to 0 and are raised to 1.
    const int w = std::max(1, static_cast<int>(std::lround(page.size.x * pixelsPerUnit)));
    const int h = std::max(1, static_cast<int>(std::lround(page.size.y * pixelsPerUnit)));
    Image picture(w, h);
    Canvas canvas(picture);
    page.paint(canvas, pixelsPerUnit);
    atlas.Add(name, picture);
  }
}

}  // namespace engine
