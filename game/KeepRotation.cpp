#include "game/KeepRotation.h"

#include "engine/core/Transform.h"

namespace game {

void KeepRotation::LateUpdate() { transform().SetRotation(0); }

}  // namespace game
