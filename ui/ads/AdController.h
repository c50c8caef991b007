// The pacing of interstitial ads: never on a schedule, only at moments with a chance from
// the client configuration. This component runs the idle moment: once the player has
// touched nothing (no key, no press, nothing held) for longer than "notouch_ad_timer" seconds
// (90), an interstitial is shown with chance "notouch_ad_rate" (0.5), and the idle clock
// starts again whether one was shown or not. ChanceInterstitial is the same rule for the
// other moments (the settings panel closing, a restaurant bought).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"

namespace ui {

class AdController : public engine::Component {
 public:
  using Callback = std::function<void()>;
  // Shows an interstitial with an empty placement: start when it starts, finish when it ends.
  using ShowInterstitial = std::function<void(Callback start, Callback finish)>;
  static constexpr float kDefaultTime = 90;
  static constexpr float kDefaultRate = 0.5f;

  // The idle threshold and the chance, read once before the first frame (none: defaults).
  std::function<float()> noTouchTimer;
  std::function<float()> noTouchRate;
  ShowInterstitial showInterstitial;  // none: no ad is ever shown

  // A uniform draw in [0, 1]; below rate, an interstitial with the music muted while it
  // runs. True when one was asked for.
  static bool ChanceInterstitial(float rate, const ShowInterstitial& show);

  float time = kDefaultTime;
  float rate = kDefaultRate;
  float idleTimer() const { return _timer; }
  int offers() const { return _offers; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float _timer = 0;
  int _offers = 0;
  bool _keyThisFrame = false;
  std::uint64_t _presses = 0;  // the input's presses when last looked
  engine::Subscription _key;
};

}  // namespace ui
