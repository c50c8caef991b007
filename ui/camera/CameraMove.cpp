/*
 * Turns input events into vertical camera motion. Swipes, drags and the wheel shift the camera at
 * once, a flick leaves a speed that Update spends frame by frame, and keys start a tween. A touch
 * or wheel turn stops both glide and tween, so neither pulls against the new input. bottom must
 * not exceed top, as std::clamp requires.
 */
#include "ui/camera/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Gesture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"

namespace ui {

using engine::Gesture;

// Pixels per world unit: a 1080-pixel width gives 1080 / 10.8 = 100.
void CameraMove::Awake() { _swipeRate = static_cast<float>(engine::Screen::width()) / kWorldWidth; }

void CameraMove::OnEnable() {
  engine::InputSystem& input = engine::InputSystem::Of(world());
  _swipe = input.OnSwipe().Subscribe([this](const Gesture& g) { OnSwipe(g); });
  _swipeEnd = input.OnSwipeEnd().Subscribe([this](const Gesture& g) { OnSwipeEnd(g); });
  _drag = input.OnDrag().Subscribe([this](const Gesture& g) { OnSwipe(g); });
  // A drag moves the camera but never glides on: its end only finishes the movement.
  _dragEnd = input.OnDragEnd().Subscribe([this](const Gesture& g) { OnSwipe(g); });
  _touch = input.OnTouchStart().Subscribe([this](const Gesture& g) { OnTouch(g); });
  _wheel = input.OnWheel().Subscribe([this](float notches) { OnWheel(notches); });
  _key = input.OnKey().Subscribe([this](engine::Key key) { OnKey(key); });
}

void CameraMove::OnDisable() {
  for (engine::Subscription* s : {&_swipe, &_swipeEnd, &_drag, &_dragEnd, &_touch, &_wheel, &_key}) s->Unsubscribe();
  // Without this, _gliding would stay set and the glide would resume on the next enable.
  StopSwipeCor();
  StopMove();
}

void CameraMove::MoveBy(float dy) {
  engine::Transform& t = transform();
  engine::Vec3 p = t.position();
  p.y += dy;
  t.SetPosition(p);
}

void CameraMove::OnSwipe(const Gesture& gesture) {
  StopMove();
  // The camera moves against the finger so the world follows it: 50 pixels at rate 100 shift it by
  // -0.5.
  MoveBy(-gesture.deltaPosition.y / _swipeRate);
  Check();
}

void CameraMove::OnSwipeEnd(const Gesture& gesture) {
  if (gesture.deltaTime <= 0) return;  // no frame to measure a speed over
  // A delta of 50 pixels at rate 100 over 0.02 gives a speed of -25.
  _speed = -gesture.deltaPosition.y / _swipeRate / gesture.deltaTime;
  StartSwipeCor();
}

void CameraMove::OnTouch(const Gesture&) {
  StopSwipeCor();
  StopMove();
}

void CameraMove::OnWheel(float notches) {
  StopSwipeCor();
  StopMove();
  MoveBy(notches * kWheelStep);
  Check();
}

void CameraMove::OnKey(engine::Key key) {
  int step = 0;
  if (key == engine::Key::PageUp || key == engine::Key::Up) step = -1;
  if (key == engine::Key::PageDown || key == engine::Key::Down) step = 1;
  if (step == 0 || pageHeight <= 0) return;
  // The restaurant nearest the camera, then the one above or below it.
  const float y = transform().position().y;
  // Pages count from 0 at top. With top 0 and y -20, round(20 / 19.2) = 1, so Down aims at page 2,
  // y -38.4, unless bottom is higher.
  const float index = std::round((top - y) / pageHeight) + static_cast<float>(step);
  MoveTo(std::clamp(top - index * pageHeight, bottom, top), kPageSeconds);
}

void CameraMove::StartSwipeCor() {
  _gliding = true;
  _glideDirection = _speed > 0 ? 1.0f : -1.0f;
  _glideSpeed = std::fabs(_speed);
}

void CameraMove::Update() {
  if (!_gliding) return;
  const float dt = world().time().deltaTime();
  MoveBy(_glideDirection * _glideSpeed * dt);
  // At decelerationRate 0.2, a speed of 25 with dt 0.02 loses 0.02 * 25 * 0.8 = 0.4. A rate of 1
  // removes the decay altogether.
  _glideSpeed -= dt * _glideSpeed * (1 - decelerationRate);
  // The decay never reaches zero; a glide too slow to see is over.
  if (_glideSpeed < kRestSpeed) _gliding = false;
  Check();
}

bool CameraMove::Check() {
  engine::Transform& t = transform();
  engine::Vec3 p = t.position();
  if (p.y > top) {
    p.y = top;
  } else if (p.y < bottom) {
    p.y = bottom;
  } else {
    return false;
  }
  t.SetPosition(p);
  StopSwipeCor();
  return true;
}

// y is used as given; OnKey clamps it beforehand.
void CameraMove::MoveTo(float y, float seconds) {
  StopSwipeCor();
  StopMove();
  engine::Vec3 end = transform().position();
  end.y = y;
  _move = engine::Tweens::MoveTo(transform(), end, seconds);
}

void CameraMove::StopMove() {
  if (_move.IsActive()) _move.Kill();
}

}  // namespace ui
