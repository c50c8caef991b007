/*
 * Sets the item's world rotation to zero at each LateUpdate.
 */
#include "game/Food.h"

#include "engine/core/Transform.h"

namespace game {

void Food::LateUpdate() { transform().SetRotation(0); }

}  // namespace game
