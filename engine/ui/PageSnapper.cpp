/*
 * Listens for a drag's release, picks a page from the position and speed, and glides there through
 * the scroll view's SetPosition. Setup must run first; without a live scroll view the methods do
 * nothing or report no pages.
 */
#include "engine/ui/PageSnapper.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void PageSnapper::Setup(ScrollRect& scroll) {
  _scroll = &scroll;
  scroll.SetInertia(false);  // the snap is the glide
  _released = scroll.OnDragReleased().Subscribe([this](float v) { Released(v); });
}

void PageSnapper::OnDestroy() {
  _glide.Kill();
  _released = {};
}

float PageSnapper::PageLength() const {
  const ScrollRect* s = _scroll.get();
  // The floor of 1 keeps the divisions by page length valid before the view has a size.
  return s ? std::max(1.0f, s->viewLength()) : 1;
}

int PageSnapper::pageCount() const {
  const ScrollRect* s = _scroll.get();
  if (!s) return 0;
  // The last page starts at maxPosition: content of 900 in a view of 300 gives 600 / 300 + 1 = 3
  // pages.
  return static_cast<int>(std::round(s->maxPosition() / PageLength())) + 1;
}

void PageSnapper::Released(float velocity) {
  const ScrollRect* s = _scroll.get();
  if (!s) return;
  const float at = s->position() / PageLength();
  int target = static_cast<int>(std::round(at));
  // Let go at 1.3 pages, a forward flick picks page 2 and a backward one page 1.
  if (std::abs(velocity) > kFlickSpeed) target = velocity > 0 ? static_cast<int>(std::floor(at)) + 1 : static_cast<int>(std::ceil(at)) - 1;
  // A flick moves one page at most from the page it started on.
  target = std::clamp(target, _page - 1, _page + 1);
  SnapTo(target);
}

void PageSnapper::SnapTo(int page, bool animate) {
  ScrollRect* s = _scroll.get();
  if (!s) return;
  page = std::clamp(page, 0, std::max(0, pageCount() - 1));
  const float target = static_cast<float>(page) * PageLength();
  // Ends the earlier glide so that two tweens don't both drive the position.
  _glide.Kill();
  if (page != _page) {
    _page = page;
    _changed.Invoke(page);
  }
  if (!animate) {
    s->SetPosition(target);
    return;
  }
  // The tween holds a Ref, so it can outlast the scroll view, and its steps are skipped while a
  // new drag is under way.
  Ref<ScrollRect> scroll = s;
  _glide = Tweens::Value(*this, s->position(), target, kSettleSeconds, [scroll](float v) {
             if (ScrollRect* sr = scroll.get(); sr && !sr->dragging()) sr->SetPosition(v);
           }).SetTimeMode(TimeMode::Unscaled);
}

}  // namespace engine
