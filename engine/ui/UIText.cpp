#include "engine/ui/UIText.h"

#include "engine/render/SortingLayers.h"

namespace engine {

UIText::UIText(std::string text, float fontSize) : TextRenderer(std::move(text), fontSize) {
  SetSortingLayerID(SortingLayers::kUI);
  SetRaycastTarget(false);  // labels let taps through to their button, as players expect
}

void UIText::FitRect(const Rect& rect) {
  const float x = alignment() == TextAlignment::Left ? rect.x : alignment() == TextAlignment::Right ? rect.xMax() : rect.center().x;
  SetAnchorOffset({x, rect.center().y});
}

}  // namespace engine
