/*
 * Sizes a widget from the first layout element among its object's components; later ones are
 * ignored, and without one the size stays.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::FitSelf(RectTransform& self, const Rect& parentRect) {
  for (const auto& c : gameObject().components()) {
    const auto* element = c->As<ILayoutElement>();
    if (!element) continue;
    const Vec2 preferred = element->PreferredSize();
    Vec2 size = self.sizeDelta();
    // Along an axis the anchors stretch, the size delta adds to the parent's span.
    const float spanX = parentRect.width * (self.anchorMax().x - self.anchorMin().x);
    // Parent 400 high, anchors 0.25 to 0.75: span 200, so a preferred 260 gives delta 60.
    const float spanY = parentRect.height * (self.anchorMax().y - self.anchorMin().y);
    // A negative preferred size leaves that axis alone.
    if (_horizontal && preferred.x >= 0) size.x = preferred.x - spanX;
    if (_vertical && preferred.y >= 0) size.y = preferred.y - spanY;
    self.SetSizeDelta(size);
    return;
  }
}

}  // namespace engine
