// Settles a scroll view on whole pages (one page a view long): when a drag lets go, the
// content glides to the nearest page, or to the next one in the flick's direction when the
// flick was quick. OnPageChanged tells the page it settles on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/tween/Tween.h"

namespace engine {

class ScrollRect;

class PageSnapper : public Component {
 public:
  static constexpr float kFlickSpeed = 600;     // canvas units a second
  static constexpr float kSettleSeconds = 0.25f;

  void Setup(ScrollRect& scroll);
  int page() const { return _page; }
  int pageCount() const;
  // Glides to a page (at once when animate is false).
  void SnapTo(int page, bool animate = true);
  Event<int>& OnPageChanged() { return _changed; }

 protected:
  void OnDestroy() override;

 private:
  void Released(float velocity);
  float PageLength() const;
  Ref<ScrollRect> _scroll;
  Subscription _released;
  Tween _glide;
  int _page = 0;
  Event<int> _changed;
};

}  // namespace engine
