// The behaviour of the buy button over a locked restaurant (the button itself, its
// restaurant and price label, is game::RestaurantUnlockButton on the same object): it
// looks pressable exactly while the balance covers the unlock, buys the unlock when
// tapped, and after a purchase sometimes shows an interstitial ad (music muted meanwhile).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace game {
class GameController;
}

namespace ui {

class RestaurantUnlockButton : public engine::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr float kDefaultAdRate = 0.5f;
  // Shows an interstitial with an empty placement: start when it starts, finish when it ends.
  using ShowInterstitial = std::function<void(Callback start, Callback finish)>;

  engine::Ref<game::GameController> gameController;
  // The share of purchases followed by an interstitial ("unlock_restaurant_ad_rate" of the
  // client configuration, read at each purchase); none: 0.5.
  std::function<float()> unlockAdRate;
  ShowInterstitial showInterstitial;  // none: no ad

  void OnClick();
  bool interactable() const { return _interactable; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void SetInteractable(bool value);

  bool _interactable = true;
  std::shared_ptr<const std::function<void(double, double)>> _handler;
  engine::Subscription _tap;
};

}  // namespace ui
