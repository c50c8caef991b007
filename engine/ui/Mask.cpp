/*
 * Limits hits and drawing to the RectTransform on the same object; without one, every point counts
 * as inside and no clip is set.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Mask::ContainsScreenPoint(Vec2 screen) const {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  return !rect || rect->rect().Contains(rect->ScreenToLocal(screen));
}

void Mask::EnterDrawScope(DrawScope& scope) {
  if (const auto* rect = gameObject().GetComponent<RectTransform>()) scope.ClipTo(rect->WorldRect());
}

}  // namespace engine
