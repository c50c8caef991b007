// An interface picture: a sprite (plain white unless set) stretched over its widget's rectangle.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIGraphic.h"

namespace engine {

class UIImage : public SpriteRenderer, public UIGraphic {
 public:
  UIImage();
  explicit UIImage(Sprite sprite);
  void FitRect(const Rect& rect) override;
};

}  // namespace engine
