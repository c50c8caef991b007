// Plays a sound effect every time its object is shown (becomes active), on the effects
// player of the scene's audio manager: the chime of a popup or a reward panel.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace ui {

class SoundOnShow : public engine::Component {
 public:
  explicit SoundOnShow(std::string clipPath = {}) : clip(std::move(clipPath)) {}

  // The resource path of the effect.
  std::string clip;

 protected:
  void OnEnable() override;
};

}  // namespace ui
