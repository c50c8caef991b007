// Keeps its object upright (no world rotation) while whatever carries it turns.
#pragma once

#include "engine/core/Component.h"

namespace game {

class KeepRotation : public engine::Component {
 protected:
  // Late, so the turn of the counter and every move of the frame are already applied.
  void LateUpdate() override;
};

}  // namespace game
