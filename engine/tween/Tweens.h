// Where tweens are made. Each starts at once (see Tween for the rules) and dies with its
// target: the transform's object, the fading component, or the owner of a value tween.
//
// Rotations are degrees about z, interpolated without normalising: RotateBy(t, 360, 0.6f)
// or LocalRotateTo(t, 360, ...) from 0 makes one full turn, never the short way round.
#pragma once

#include <functional>

#include "engine/core/Owner.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class IFadeTarget;
class Transform;

class Tweens {
 public:
  // World position.
  static Tween MoveTo(Transform& target, Vec3 end, float duration);
  static Tween MoveBy(Transform& target, Vec3 change, float duration);
  static Tween LocalMoveTo(Transform& target, Vec3 end, float duration);
  // `jumps` hops of height `power` on the way to a world position.
  static Tween JumpTo(Transform& target, Vec3 end, float power, int jumps, float duration);

  // World rotation, then local rotation, to an angle; RotateBy turns the local rotation by an angle.
  static Tween RotateTo(Transform& target, float degrees, float duration);
  static Tween LocalRotateTo(Transform& target, float degrees, float duration);
  static Tween RotateBy(Transform& target, float degrees, float duration);

  static Tween ScaleTo(Transform& target, Vec3 scale, float duration);
  static Tween ScaleTo(Transform& target, float scale, float duration);

  // The target must be a Component; anything else is logged and gets an inactive tween.
  static Tween FadeTo(IFadeTarget& target, float alpha, float duration);

  // A value from `from` to `to`, handed to setter every frame.
  static Tween Value(Owner owner, float from, float to, float duration, std::function<void(float)> setter);
  static Tween Value(Owner owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
  static Tween Value(Owner owner, Color from, Color to, float duration, std::function<void(Color)> setter);

  // An empty sequence to fill in the frame it is made.
  static Sequence NewSequence(Owner owner);
};

}  // namespace engine
