/*
 * Centres a panel on the side bar and shrinks it to fit, measuring the bar in canvas units.
 */
#include "engine/ui/BesideViewport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace engine {

float BesideViewport::BarWidth() const {
  const UICanvas* canvas = UICanvas::Of(gameObject());
  const float k = canvas ? canvas->unitsPerPixel() : 1;
  // The spare width is split between two bars; a viewport as wide as the window gives 0.
  return std::max(0, Screen::outputWidth() - Screen::width()) / 2.0f * k;
}

void BesideViewport::FitSelf(RectTransform& self, const Rect&) {
  const float bar = BarWidth();
  const float width = std::max(self.sizeDelta().x, 1.0f);
  // A bar of 240 with margin 62 leaves 116, so a panel 232 wide gets scale 0.5.
  const float scale = std::clamp((bar - 2 * margin) / width, 0.0f, 1.0f);
  const bool left = side == Side::Left;
  self.SetAnchorMin({left ? 0.0f : 1.0f, self.anchorMin().y});
  self.SetAnchorMax({left ? 0.0f : 1.0f, self.anchorMax().y});
  self.SetAnchoredPosition({left ? -bar / 2 : bar / 2, self.anchoredPosition().y});
  transform().SetLocalScale({scale, scale, 1});
}

}  // namespace engine
