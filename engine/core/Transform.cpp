#include "engine/core/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Affine LocalMapOf(const Transform& t) {
  float cs = 1, sn = 0;
  t.LocalCosSin(cs, sn);
  return Affine::Of(cs, sn, t.localPosition(), t.localScale());
}

float NormalizeDegrees(float degrees) {
  // The common cases without fmod, with the very same (exact) results.
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  if (degrees >= -360.0f && degrees < 0.0f) {
    const float r = degrees + 360.0f;
    return r >= 360.0f ? 0.0f : r;
  }
  // A turned object on a turned parent sums to less than two turns; the subtraction is
  // exact there (the operands are within a factor of two), as fmod is.
  if (degrees >= 360.0f && degrees < 720.0f) return degrees - 360.0f;
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}

}  // namespace

void Transform::SetLocalRotation(float degrees) {
  _rotation = NormalizeDegrees(degrees);
  Changed();
}

const Affine& Transform::WorkOutWorldMap() const {
  Affine world = LocalMapOf(*this);
  for (const Transform* p = _parent; p; p = p->_parent) {
    world = LocalMapOf(*p).Then(world);
    p->_kept |= kKeptBelow;
  }
  _world = world;
  _kept |= kWorldKept;
  return _world;
}

void Transform::Forget() {
  const bool below = _kept & kKeptBelow;
  _kept = 0;
  if (below)
    for (const auto& child : _owner->_children) child->_transform.Changed();
}

float Transform::UprightLocalRotation() const { return _parent ? NormalizeDegrees(_rotation - _parent->rotation()) : _rotation; }

void Transform::SetKeepsUpright(bool keeps) {
  if (keeps == _keepsUpright) return;
  _rotation = keeps ? rotation() : localRotation();
  _keepsUpright = keeps;
  Changed();
}

void Transform::LocalCosSin(float& cs, float& sn) const {
  const float degrees = localRotation();
  // Compared bit for bit, so that a rotation of -0 or NaN is never taken for a kept one.
  if (std::bit_cast<std::uint32_t>(degrees) != std::bit_cast<std::uint32_t>(_trigDegrees)) {
    // Most objects are unrotated: skip the trigonometry for them.
    const float rad = degrees * kDegToRad;
    _cos = degrees == 0 ? 1.0f : std::cos(rad);
    _sin = degrees == 0 ? 0.0f : std::sin(rad);
    _trigDegrees = degrees;
  }
  cs = _cos;
  sn = _sin;
}

Vec3 Transform::position() const { return _parent ? _parent->WorldMap().Apply(_position) : _position; }

void Transform::SetPosition(Vec3 position) {
  _position = _parent ? _parent->WorldMap().Invert(position) : position;
  Changed();
}

float Transform::rotation() const {
  if (!(_kept & kRotationKept)) {
    float total = localRotation();
    for (const Transform* p = _parent; p; p = p->_parent) {
      total += p->localRotation();
      p->_kept |= kKeptBelow;
    }
    _worldRotation = NormalizeDegrees(total);
    _kept |= kRotationKept;
  }
  return _worldRotation;
}

void Transform::SetRotation(float degrees) {
  const Transform* p = parent();
  SetLocalRotation(p && !_keepsUpright ? degrees - p->rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = _scale;
  for (const Transform* p = parent(); p; p = p->parent()) s = {s.x * p->_scale.x, s.y * p->_scale.y, s.z * p->_scale.z};
  return s;
}

Vec2 Transform::up() const {
  const float rad = rotation() * kDegToRad;
  return {-std::sin(rad), std::cos(rad)};
}

Vec2 Transform::right() const {
  const float rad = rotation() * kDegToRad;
  return {std::cos(rad), std::sin(rad)};
}

void Transform::SetUp(Vec2 direction) {
  if (direction.SqrLength() < 1e-12f) return;
  SetRotation(std::atan2(-direction.x, direction.y) / kDegToRad);
}

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldMap().Apply(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return WorldMap().Invert(world); }

}  // namespace engine
