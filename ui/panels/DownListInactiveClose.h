// Closes its drop-down list when it has been left alone: 5 s after it was opened or last
// kept alive (SetActive, bound to the list's own buttons; a key pressed while the keys'
// focus is on the list or its handle counts too, greyed buy button or not), or at the
// first touch on the game below the interface (one no widget takes). Disabled, it leaves the list open (the
// tutorial needs that).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace ui {

class UpgradeDownList;

class DownListInactiveClose : public engine::Component {
 public:
  static constexpr float kIdleSeconds = 5;

  void TryClose();
  // Keeps the list open 5 s longer.
  void SetActive() { _timer = 0; }
  float timer() const { return _timer; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool FocusOnList() const;
  engine::Ref<UpgradeDownList> _downList;
  engine::Subscription _opened;
  engine::Subscription _touch;
  engine::Subscription _key;
  float _timer = 0;
};

}  // namespace ui
