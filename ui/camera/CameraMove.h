// Moves the world camera up and down the stack of restaurants: with the finger (or the
// mouse), on after a flick with decaying speed, by the wheel, and a restaurant at a time
// with the page or arrow keys of a keyboard or remote; always between bottom and top.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Subscription.h"
#include "engine/input/Key.h"
#include "engine/tween/Tween.h"

namespace engine {
struct Gesture;
}

namespace ui {

class CameraMove : public engine::Component {
 public:
  static constexpr float kWorldWidth = 10.8f;
  static constexpr float kWheelStep = 1.2f;     // world units per wheel notch
  static constexpr float kPageSeconds = 0.3f;   // a key's move to the next restaurant
  static constexpr float kRestSpeed = 0.01f;    // a glide slower than this has ended

  float top = 0;              // highest camera y
  float bottom = 0;           // lowest camera y
  float decelerationRate = 0.2f;  // r in 0..1: the closer to 1, the longer a glide
  float pageHeight = 19.2f;   // the distance between two restaurants (the page keys' step)

  // The gesture handlers (subscribed while enabled).
  void OnSwipe(const engine::Gesture& gesture);
  void OnSwipeEnd(const engine::Gesture& gesture);
  void OnTouch(const engine::Gesture& gesture);
  void OnWheel(float notches);
  void OnKey(engine::Key key);

  // Stops a running glide and starts one from the last flick's speed.
  void StartSwipeCor();
  void StopSwipe() { StopSwipeCor(); }
  void StopSwipeCor() { _gliding = false; }
  // Clamps the camera to [bottom, top]; a clamp ends the glide. True when it clamped.
  bool Check();
  // Moves the camera's y to y over seconds (x and z stay), ending a glide first.
  void MoveTo(float y, float seconds);

  bool gliding() const { return _gliding; }
  float speed() const { return _speed; }
  float swipeRate() const { return _swipeRate; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void MoveBy(float dy);
  void StopMove();

  float _speed = 0;
  float _swipeRate = 100;
  bool _gliding = false;
  float _glideSpeed = 0;   // |speed| of the running glide
  float _glideDirection = 1;
  engine::Tween _move;
  engine::Subscription _swipe, _swipeEnd, _drag, _dragEnd, _touch, _wheel, _key;
};

}  // namespace ui
