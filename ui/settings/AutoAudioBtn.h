// Plays its clip on the effects player when its button is clicked (a press alone plays
// nothing): the click sound of a button.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"
#include "ui/audio/GameSounds.h"

namespace ui {

class AutoAudioBtn : public engine::Component {
 public:
  std::string AudioClipPath{GameSounds::kButtonDown};

 protected:
  void Awake() override;

 private:
  engine::Subscription _click;
};

}  // namespace ui
