#include "engine/ui/UIImage.h"

#include "engine/render/SortingLayers.h"

namespace engine {

UIImage::UIImage() : UIImage(Sprite("Shape/White")) {}

UIImage::UIImage(Sprite sprite) : SpriteRenderer(std::move(sprite)) { SetSortingLayerID(SortingLayers::kUI); }

void UIImage::FitRect(const Rect& rect) {
  SetSize(rect.size());
  const Vec2 size = rect.size();
  SetPivot({size.x != 0 ? -rect.x / size.x : 0.5f, size.y != 0 ? -rect.y / size.y : 0.5f});
}

}  // namespace engine
