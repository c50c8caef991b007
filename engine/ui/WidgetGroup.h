// Settings for a whole subtree of widgets: an alpha that multiplies every drawing under it
// (fade tweens drive it), whether its widgets respond, and whether they catch pointers.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/IDrawScope.h"
#include "engine/tween/IFadeTarget.h"

namespace engine {

class GameObject;

class WidgetGroup : public Component, public IFadeTarget, public IDrawScope {
 public:
  float alpha() const override { return _alpha; }
  void SetAlpha(float alpha) override { _alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool blocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

  // The product of the alphas of the enabled groups on the object and its ancestors.
  static float AlphaOf(const GameObject& object);
  // Whether every enabled group on the object and its ancestors lets it respond / be hit.
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);

  void EnterDrawScope(DrawScope& scope) override { scope.alpha *= _alpha; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
