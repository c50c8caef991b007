// An interface label: text placed in its widget's rectangle by its alignment (left edge,
// middle or right edge, vertically centred). Its size is in canvas units.
#pragma once

#include "engine/render/TextRenderer.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIText : public TextRenderer, public UIGraphic {
 public:
  explicit UIText(std::string text = {}, float fontSize = 40);
  void FitRect(const Rect& rect) override;
};

}  // namespace engine
