// The more-games button: shown only while the configuration supports more games (followed
// through its change notice); a click asks the host for its more-games page.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace ui {

class MoreGame : public engine::Component {
 protected:
  void Awake() override;

 private:
  void Follow();
  engine::Subscription _click;
  engine::Subscription _config;
};

}  // namespace ui
