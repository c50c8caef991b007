/*
 * Keeps one scroll position and turns it into the content's anchored position in Move, which also
 * raises the change event. Drag handlers set the position from the finger's path and estimate a
 * speed; once the drag ends, Update uses that speed to glide or springs back from an edge. Speed
 * and spring speed are separate state, and Update leaves both alone during a drag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UICanvas.h"

namespace engine {
namespace {

// A critically damped spring toward target (the smooth step of a value).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  return target + (change + temp) * exp;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
  _content = content;
  if (!content) return;
  const bool vertical = _axis == Axis::Vertical;
  // The anchors depend on the axis at this moment, so the axis must be set before the content.
  content->SetAnchorMin(vertical ? Vec2{0, 1} : Vec2{0, 0});
  content->SetAnchorMax(vertical ? Vec2{1, 1} : Vec2{0, 1});
  content->SetPivot({0, 1});
  // Puts the new content at the current position; as the value is unchanged, no event is raised.
  Move(_position);
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = _viewport.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

float ScrollRect::ContentLength() const {
  const RectTransform* c = _content.get();
  if (!c) return 0;
  return _axis == Axis::Vertical ? c->sizeDelta().y : c->sizeDelta().x;
}

float ScrollRect::viewLength() const {
  const RectTransform* v = viewport();
  if (!v) return 0;
  return _axis == Axis::Vertical ? v->rect().height : v->rect().width;
}

float ScrollRect::maxPosition() const { return std::max(0.0f, ContentLength() - viewLength()); }

float ScrollRect::Overstretch(float position) const {
  // The result is signed: with a maximum of 500, position -30 gives -30, 530 gives 30 and anything
  // between the edges gives 0.
  if (position < 0) return position;
  const float max = maxPosition();
  return position > max ? position - max : 0;
}

float ScrollRect::PixelsToUnits() const {
  const UICanvas* canvas = UICanvas::Of(gameObject());
  return canvas ? canvas->unitsPerPixel() : 1;
}

void ScrollRect::Move(float position) {
  RectTransform* c = _content.get();
  const bool changed = position != _position;
  _position = position;
  // A growing position moves the content up, or to the left on the horizontal axis, hence the
  // differing signs.
  if (c) c->SetAnchoredPosition(_axis == Axis::Vertical ? Vec2{0, position} : Vec2{-position, 0});
  // Raised last, so handlers see the new position and the content already moved.
  if (changed) _changed.Invoke(position);
}

void ScrollRect::SetPosition(float position) {
  // Clears both speeds so that the next Update doesn't carry the content away from the new place.
  // The clamp below holds with elastic edges too.
  _velocity = _springVelocity = 0;
  Move(std::clamp(position, 0.0f, maxPosition()));
}

void ScrollRect::ScrollIntoView(const RectTransform& widget) {
  const RectTransform* view = viewport();
  if (!view || !_content) return;
  const Rect w = widget.WorldRect(), v = view->WorldRect();
  float shift = 0;  // along the scroll position
  if (_axis == Axis::Vertical) {
    // World y points up, so a widget whose bottom is 30 under the view's bottom needs a shift of
    // +30.
    if (w.y < v.y) shift = v.y - w.y;                     // below the view: scroll on
    else if (w.yMax() > v.yMax()) shift = v.yMax() - w.yMax();  // above it: scroll back
  } else {
    if (w.xMax() > v.xMax()) shift = w.xMax() - v.xMax();
    else if (w.x < v.x) shift = w.x - v.x;
  }
  if (shift != 0) SetPosition(_position + shift);
}

// A press stops a glide at once, even if no drag follows.
void ScrollRect::OnPointerDown(const PointerEventData&) { _velocity = 0; }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
  _dragging = true;
  _velocity = _springVelocity = 0;
  _dragStartPosition = _position;
  _dragDistance = 0;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  if (!_dragging) return;
  const float step = Along(data.delta) * PixelsToUnits();
  _dragDistance += step;
  // Built from the start and the finger's full path, not from the current position, which may
  // already be damped. The resistance thus doesn't compound, and dragging back retraces the same
  // way.
  float target = _dragStartPosition + _dragDistance;
  const float over = Overstretch(target);
  if (over != 0) {
    if (!_elastic) {
      target -= over;
    } else {
      // Past an edge the content follows less and less: it gives way, never beyond a view.
      const float view = std::max(1.0f, viewLength());
      // The result approaches the view's length but stays under it. Pulled 100 past the edge in a
      // view of 500, the content gives about 49.5.
      const float given = (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view;
      target -= over - std::copysign(given, over);
    }
  }
  // The floor avoids dividing by zero when no time has passed.
  const float dt = std::max(1e-4f, world().time().unscaledDeltaTime());
  const float speed = (target - _position) / dt;
  _velocity = _velocity * 0.5f + speed * 0.5f;  // smoothed over the last frames' moves
  Move(target);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  if (!_dragging) return;
  _dragging = false;
  // Saved before it is cleared, so listeners still get the release speed when inertia is off;
  // PageSnapper relies on this.
  const float speed = _velocity;
  if (!_inertia) _velocity = 0;
  _released.Invoke(speed);
}

void ScrollRect::Update() {
  if (_dragging || !_content) return;
  const float dt = world().time().unscaledDeltaTime();
  if (dt <= 0) return;
  float position = _position;
  const float over = Overstretch(position);
  if (over != 0 && _elastic) {
    position = SmoothDamp(position, position - over, _springVelocity, kElasticity, dt);
    // Within half a unit the content is put exactly on the edge, so the spring comes to an end.
    if (std::abs(Overstretch(position)) < 0.5f) {
      position -= Overstretch(position);
      _springVelocity = 0;
    }
    // A glide that ran past an edge ends here, and the spring alone brings the content back.
    _velocity = 0;
  } else if (over != 0) {
    position -= over;
    _velocity = 0;
  } else if (_velocity != 0) {
    // The power of dt makes the slowdown independent of frame rate: 1000 units a second drops to
    // about 367 after half a second, in however many frames. Below 1 it counts as stopped.
    _velocity *= std::pow(kDecelerationRate, dt);
    if (std::abs(_velocity) < 1) _velocity = 0;
    position += _velocity * dt;
    if (!_elastic) position = std::clamp(position, 0.0f, maxPosition());
  }
  if (position != _position) Move(position);
}

}  // namespace engine
