// Keeps its object upright (no world rotation) while whatever carries it turns.
#pragma once

#include "engine/core/Component.h"

namespace game {

class KeepRotation : public engine::Component {
 protected:
  // The transform holds the world rotation by itself, so nothing turns it back each frame.
  void OnEnable() override;
  // Switched off, the object turns with its carrier again from where it stands.
  void OnDisable() override;
};

}  // namespace game
