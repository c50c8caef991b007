// A scroll view: its content (a child rectangle taller or wider than the view) moves with
// a drag, glides on after a flick and slows down (inertia), gives way with resistance when
// pulled past an edge and springs back (elastic edges). Clipping to the viewport is the
// viewport's Mask. Its motion follows unscaled time, so it glides on while the game is paused.
//
// The scroll position is the content's offset from its resting place: 0 at the top (or
// left) up to the content's size less the view's along the axis.
#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IPointerDownHandler {
 public:
  enum class Axis { Vertical, Horizontal };
  static constexpr float kDecelerationRate = 0.135f;  // of the speed left after a second
  static constexpr float kElasticity = 0.1f;          // seconds to spring most of the way back

  Axis axis() const { return _axis; }
  void SetAxis(Axis axis) { _axis = axis; }
  // The moving child; it is anchored at the top (or left) of the viewport.
  void SetContent(RectTransform* content);
  RectTransform* content() const { return _content.get(); }
  // The clipping rectangle (this widget's own unless set).
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  RectTransform* viewport() const;
  void SetInertia(bool inertia) { _inertia = inertia; }
  void SetElastic(bool elastic) { _elastic = elastic; }

  float position() const { return _position; }
  // Moves there at once and stops any motion (clamped unless elastic edges allow it).
  void SetPosition(float position);
  // The farthest position: the content's length less the view's (0 when it fits).
  float maxPosition() const;
  float viewLength() const;
  float velocity() const { return _velocity; }
  void StopMovement() { _velocity = 0; }
  // Scrolls the least that brings a widget of the content wholly into the view (the focus
  // moving to a row out of sight).
  void ScrollIntoView(const RectTransform& widget);
  bool dragging() const { return _dragging; }

  // Raised whenever the position changes.
  Event<float>& OnValueChanged() { return _changed; }
  // Raised when a drag lets go, with the speed (canvas units a second) it let go at.
  Event<float>& OnDragReleased() { return _released; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;

 protected:
  void Update() override;

 private:
  float ContentLength() const;
  void Move(float position);
  float Along(Vec2 v) const { return _axis == Axis::Vertical ? v.y : -v.x; }
  float Overstretch(float position) const;
  float PixelsToUnits() const;

  Axis _axis = Axis::Vertical;
  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _inertia = true;
  bool _elastic = true;
  bool _dragging = false;
  float _position = 0;
  float _velocity = 0;
  float _dragStartPosition = 0;
  float _dragDistance = 0;  // the finger's path along the axis since the drag began
  float _springVelocity = 0;
  Event<float> _changed;
  Event<float> _released;
};

}  // namespace engine
