/*
 * Each query climbs from the object through its parents and folds in the enabled groups it meets;
 * objects without a group and disabled groups change nothing.
 */
#include "engine/ui/WidgetGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

// Nested groups at 0.5 and 0.5 yield 0.25; without an enabled group it stays 1.
float WidgetGroup::AlphaOf(const GameObject& object) {
  float alpha = 1;
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* g = o->GetComponent<WidgetGroup>(); g && g->enabled()) alpha *= g->_alpha;
  return alpha;
}

bool WidgetGroup::InteractableOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* g = o->GetComponent<WidgetGroup>(); g && g->enabled() && !g->_interactable) return false;
  return true;
}

bool WidgetGroup::BlocksRaycastsOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* g = o->GetComponent<WidgetGroup>(); g && g->enabled() && !g->_blocksRaycasts) return false;
  return true;
}

}  // namespace engine
