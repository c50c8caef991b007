/*
 * Stretches the widget over its parent and pulls the edges in by insets shared by the whole
 * process, converted from pixels to canvas units. New insets are read at the next FitSelf.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

namespace engine {
namespace {
ScreenInsets& Shared() {
  static ScreenInsets insets;
  return insets;
}
}  // namespace

ScreenInsets SafeArea::Insets() { return Shared(); }
void SafeArea::SetInsets(ScreenInsets insets) { Shared() = insets; }

void SafeArea::FitSelf(RectTransform& self, const Rect&) {
  const UICanvas* canvas = UICanvas::Of(gameObject());
  const float k = canvas ? canvas->unitsPerPixel() : 1;
  const ScreenInsets in = Shared();
  self.SetAnchorMin({0, 0});
  self.SetAnchorMax({1, 1});
  // Right and top are negative because those offsets start at the parent's top-right corner. A 44
  // pixel top inset at 0.5 units per pixel gives -22.
  self.SetOffsets({in.left * k, in.bottom * k}, {-in.right * k, -in.top * k});
}

}  // namespace engine
