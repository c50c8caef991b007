// The back control of the dialogs: a click on its button, or the Back key (Escape on a
// desktop), goes back one level on ModMenu, destroying the page when destroy is set. The
// key is taken only by the first back control of the top dialog, so one press closes one
// dialog however many are open.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace ui {

class MenuBackBtn : public engine::Component {
 public:
  bool destroy = true;

  void Back();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool OnTopDialog() const;
  engine::Subscription _click;
  engine::Subscription _key;
};

}  // namespace ui
