/*
 * Builds tween nodes and hands them to the world's TweenRunner, which starts them and returns the
 * handle. Each factory packs its end value into four floats, picks a kind that says what is
 * driven, and ties the node to an owner whose life bounds the tween. A node must be complete
 * before Add, since it is moved into the runner there. Nothing is kept here between calls.
 */
#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/IFadeTarget.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

using detail::TweenKind;
using detail::TweenNode;
using detail::TweenValues;

// Components a type lacks stay 0, so an angle of 90 is stored as {90, 0, 0, 0}.
TweenValues Values(float x, float y = 0, float z = 0, float w = 0) { return {{x, y, z, w}}; }
TweenValues Values(Vec3 v) { return Values(v.x, v.y, v.z); }
TweenValues Values(Color c) { return Values(c.r, c.g, c.b, c.a); }

// Fills in what every kind needs; callers add the target and values. The life taken from the owner
// is what ties the tween to it.
TweenNode NodeFor(Owner owner, TweenKind kind, float duration) {
  TweenNode node;
  node.kind = kind;
  node.life = owner.life();
  node.owner = &owner.object();
  // A negative or NaN duration fails the comparison and becomes 0.
  node.duration = duration > 0 ? duration : 0;
  return node;
}

// With relative set, `to` holds a change rather than an end value. No start value is given here,
// unlike in ValueTween.
Tween OnTransform(Transform& target, TweenKind kind, TweenValues to, float duration, bool relative = false) {
  GameObject& object = target.gameObject();
  TweenNode node = NodeFor(object, kind, duration);
  node.transform = &target;
  node.to = to;
  node.relative = relative;
  return TweenRunner::Of(object.world()).Add(std::move(node));
}

// Serves the float, Vec3 and Color overloads alike: the kind is the same for all three, and only
// the setter differs in type.
Tween ValueTween(Owner owner, TweenValues from, TweenValues to, float duration,
                 detail::ValueSetter setter) {
  TweenNode node = NodeFor(owner, TweenKind::Value, duration);
  node.from = from;
  node.to = to;
  node.setter = std::move(setter);
  return TweenRunner::Of(owner.world()).Add(std::move(node));
}

}  // namespace

Tween Tweens::MoveTo(Transform& target, Vec3 end, float duration) {
  return OnTransform(target, TweenKind::Position, Values(end), duration);
}

Tween Tweens::MoveBy(Transform& target, Vec3 change, float duration) {
  return OnTransform(target, TweenKind::Position, Values(change), duration, true);
}

Tween Tweens::LocalMoveTo(Transform& target, Vec3 end, float duration) {
  return OnTransform(target, TweenKind::LocalPosition, Values(end), duration);
}

// Fills its own node instead of using OnTransform, because the jump fields must be set before Add
// takes the node.
Tween Tweens::JumpTo(Transform& target, Vec3 end, float power, int jumps, float duration) {
  GameObject& object = target.gameObject();
  TweenNode node = NodeFor(object, TweenKind::Jump, duration);
  node.transform = &target;
  node.to = Values(end);
  node.jumpPower = power;
  // At least one hop: 0 or -2 jumps become 1.
  node.jumpCount = jumps > 0 ? jumps : 1;
  return TweenRunner::Of(object.world()).Add(std::move(node));
}

Tween Tweens::RotateTo(Transform& target, float degrees, float duration) {
  return OnTransform(target, TweenKind::Rotation, Values(degrees), duration);
}

Tween Tweens::LocalRotateTo(Transform& target, float degrees, float duration) {
  return OnTransform(target, TweenKind::LocalRotation, Values(degrees), duration);
}

// Turns the local rotation, whereas MoveBy shifts the world position.
Tween Tweens::RotateBy(Transform& target, float degrees, float duration) {
  return OnTransform(target, TweenKind::LocalRotation, Values(degrees), duration, true);
}

Tween Tweens::ScaleTo(Transform& target, Vec3 scale, float duration) {
  return OnTransform(target, TweenKind::LocalScale, Values(scale), duration);
}

Tween Tweens::ScaleTo(Transform& target, float scale, float duration) {
  return ScaleTo(target, Vec3{scale, scale, scale}, duration);
}

Tween Tweens::FadeTo(IFadeTarget& target, float alpha, float duration) {
  // A cross-cast from the interface to the component behind it, which supplies the owner and the
  // world. Without one no node is made and the caller gets a default Tween.
  auto* component = dynamic_cast<Component*>(&target);
  if (!component) {
    Log::Error("a fade needs a component to fade; this target is none");
    return {};
  }
  TweenNode node = NodeFor(*component, TweenKind::Alpha, duration);
  node.fade = &target;
  node.to = Values(alpha);
  return TweenRunner::Of(component->world()).Add(std::move(node));
}

Tween Tweens::Value(Owner owner, float from, float to, float duration, std::function<void(float)> setter) {
  return ValueTween(owner, Values(from), Values(to), duration, std::move(setter));
}

Tween Tweens::Value(Owner owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
  return ValueTween(owner, Values(from), Values(to), duration, std::move(setter));
}

Tween Tweens::Value(Owner owner, Color from, Color to, float duration, std::function<void(Color)> setter) {
  return ValueTween(owner, Values(from), Values(to), duration, std::move(setter));
}

Sequence Tweens::NewSequence(Owner owner) {
  // The duration starts at 0 because the sequence is still empty.
  TweenNode node = NodeFor(owner, TweenKind::Sequence, 0);
  node.ease = Ease::Linear;
  return Sequence(TweenRunner::Of(owner.world()).Add(std::move(node)));
}

}  // namespace engine
