// The two sound switches of the settings panel: music and effects. Whenever the panel
// becomes active each switch shows its player's volume (on above 0.1); a click flips it
// and sets the volume to 1 or 0, stored at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace ui {

class GToggle;

class Voice : public engine::Component {
 public:
  engine::Ref<GToggle> sfx;
  engine::Ref<GToggle> music;

  // Both switches from their players' volumes again.
  void Refresh();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  engine::Subscription _sfxClick;
  engine::Subscription _musicClick;
};

}  // namespace ui
