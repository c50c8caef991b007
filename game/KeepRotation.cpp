/*
 * Turns the transform's upright hold on and off together with the component.
 */
#include "game/KeepRotation.h"

#include "engine/core/Transform.h"

namespace game {

void KeepRotation::OnEnable() {
  transform().SetKeepsUpright(true);
  transform().SetRotation(0);
}

void KeepRotation::OnDisable() { transform().SetKeepsUpright(false); }

}  // namespace game
