// One full-screen ad of the desktop's stand-in networks, drawn over the game in its window
// on a canvas above everything: a rewarded video (the pictures of the subject it advertises
// with a countdown; the close control ends it early without the reward) or an
// interstitial (a card whose close control appears after a few seconds). Its full-screen
// backdrop takes every press, so the game below gets no input while it shows; the game
// itself goes on running. Time is the world's unscaled time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "host/ads/AdSubject.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace host {

class AdOverlay : public engine::Component {
 public:
  enum class Kind { Video, Interstitial };
  static constexpr float kCardHeight = 1500;  // canvas units
  // earned: the video was watched to its end (always false for an interstitial).
  using Ended = std::function<void(bool earned)>;

  // The ad under parent (a canvas), advertising the subject.
  static AdOverlay& Open(engine::GameObject& parent, Kind kind, double seconds, const AdSubject& subject, Ended ended);

  Kind kind() const { return _kind; }
  double remaining() const { return _remaining; }
  bool closable() const;
  // The close control: ends the ad (a video without its reward). Refused while hidden.
  bool Close();

 protected:
  void Update() override;

 private:
  void End(bool earned);
  void Refresh();

  Kind _kind = Kind::Video;
  double _remaining = 0;
  Ended _ended;
  AdSubject::Words _words;
  int _shownSeconds = -1;  // what the countdown shows
  bool _over = false;
  engine::Ref<engine::UIText> _countdown;
  engine::Ref<engine::GameObject> _close;
  engine::Subscription _closeClick;
};

}  // namespace host
