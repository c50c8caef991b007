// Plays a sound effect when the interface stack closes its dialog (the chime of a panel
// going away), on the effects player of the scene's audio manager.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IUINotices.h"

namespace ui {

class SoundOnHide : public engine::Component, public engine::IUINotices {
 public:
  explicit SoundOnHide(std::string clipPath = {}) : clip(std::move(clipPath)) {}

  std::string clip;

  void OnClose() override;
};

}  // namespace ui
