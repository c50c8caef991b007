#include "engine/core/Transform.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// The affine map of one transform: scale, then rotate, then translate.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;  // [a b; c d] acting on column vectors
  float tx = 0, ty = 0;
  float tz = 0, sz = 1;

  static Affine Of(const Transform& t) {
    float cs = 1, sn = 0;
    t.LocalCosSin(cs, sn);
    const Vec3 position = t.localPosition(), scale = t.localScale();
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, position.x, position.y, position.z, scale.z};
  }
  Vec3 Apply(Vec3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z * sz + tz}; }
  Vec3 Invert(Vec3 p) const {
    const float det = a * d - b * c;
    if (std::abs(det) < 1e-12f || std::abs(sz) < 1e-12f) return {};
    const float x = p.x - tx, y = p.y - ty;
    return {(d * x - b * y) / det, (-c * x + a * y) / det, (p.z - tz) / sz};
  }
  Affine Then(const Affine& inner) const {  // this ∘ inner
    return {a * inner.a + b * inner.c, a * inner.b + b * inner.d, c * inner.a + d * inner.c, c * inner.b + d * inner.d,
            a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty, inner.tz * sz + tz, inner.sz * sz};
  }
};

Affine WorldOf(const Transform* t) {
  Affine world = Affine::Of(*t);
  for (const Transform* p = t->parent(); p; p = p->parent()) world = Affine::Of(*p).Then(world);
  return world;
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

void Transform::SetLocalRotation(float degrees) { _rotation = NormalizeDegrees(degrees); }

float Transform::UprightLocalRotation() const { return _parent ? NormalizeDegrees(_rotation - _parent->rotation()) : _rotation; }

void Transform::SetKeepsUpright(bool keeps) {
  if (keeps == _keepsUpright) return;
  _rotation = keeps ? rotation() : localRotation();
  _keepsUpright = keeps;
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

Vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? WorldOf(p).Apply(_position) : _position;
}

void Transform::SetPosition(Vec3 position) {
  const Transform* p = parent();
  _position = p ? WorldOf(p).Invert(position) : position;
}

float Transform::rotation() const {
  float total = localRotation();
  for (const Transform* p = parent(); p; p = p->parent()) total += p->localRotation();
  return NormalizeDegrees(total);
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

Vec3 Transform::TransformPoint(Vec3 local) const { return WorldOf(this).Apply(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return WorldOf(this).Invert(world); }

}  // namespace engine
