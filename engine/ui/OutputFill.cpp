/*
 * Anchors the widget to its parent's corners, then sets offsets that push its edges out to the
 * output's corners when the canvas spans.
 */
#include "engine/ui/OutputFill.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace engine {

void OutputFill::FitSelf(RectTransform& self, const Rect& parentRect) {
  self.SetAnchorMin({0, 0});
  self.SetAnchorMax({1, 1});
  const UICanvas* canvas = UICanvas::Of(gameObject());
  if (!canvas || !canvas->spans()) {
    self.SetOffsets({}, {});
    return;
  }
  // The output's corners in screen pixels (the screen sits in its middle), then in units.
  const float dx = static_cast<float>(Screen::outputWidth() - Screen::width()) / 2;
  // With an output 1080 high and a screen of 1000, dy is 40, so the fill runs from -40 to 1040 in
  // screen pixels.
  const float dy = static_cast<float>(Screen::outputHeight() - Screen::height()) / 2;
  const Vec2 lo = canvas->ScreenToCanvas({-dx, -dy});
  const Vec2 hi = canvas->ScreenToCanvas({static_cast<float>(Screen::width()) + dx, static_cast<float>(Screen::height()) + dy});
  self.SetOffsets(lo - parentRect.min(), hi - parentRect.max());
}

}  // namespace engine
