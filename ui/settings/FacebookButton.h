// The social button: a click asks the host to connect to "Facebook", without waiting for
// an answer.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace ui {

class FacebookButton : public engine::Component {
 public:
  static constexpr const char* kNetwork = "Facebook";

 protected:
  void Awake() override;

 private:
  engine::Subscription _click;
};

}  // namespace ui
