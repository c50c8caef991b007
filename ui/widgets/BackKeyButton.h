// The Back key (Escape on a desktop) presses this button while its dialog is the top one:
// for dialogs whose one way out is a button of their own rather than a back control (the
// reward popup's collect, the house ad's close once it shows). Only while the button is
// active, so a close control not yet shown is not pressed early.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace ui {

class BackKeyButton : public engine::Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription _key;
};

}  // namespace ui
