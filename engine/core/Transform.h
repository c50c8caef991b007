// The 2D placement of a scene object: local and world position (with z for depth),
// rotation about z in degrees, scale, and the up direction.
#pragma once

#include <cstdint>

#include "engine/core/Affine.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_owner; }
  // The parent object's transform (kept by GameObject as the object moves), or null.
  Transform* parent() const { return _parent; }

  Vec3 localPosition() const { return _position; }
  void SetLocalPosition(Vec3 position) {
    _position = position;
    Changed();
  }
  // Degrees about z, kept within [0, 360) so long turning never loses precision.
  float localRotation() const { return _keepsUpright ? UprightLocalRotation() : _rotation; }
  void SetLocalRotation(float degrees);
  Vec3 localScale() const { return _scale; }
  void SetLocalScale(Vec3 scale) {
    _scale = scale;
    Changed();
  }

  Vec3 position() const;
  void SetPosition(Vec3 position);
  float rotation() const;
  void SetRotation(float degrees);
  // The world scale, ignoring rotation (the product of the scales up the chain).
  Vec3 lossyScale() const;

  // The object's local y axis in world space, and the rotation that points it along dir.
  Vec2 up() const;
  void SetUp(Vec2 direction);
  Vec2 right() const;

  // A transform that keeps upright holds its world rotation whatever its parents do, while
  // its position still follows them, so nothing has to turn it back every frame. Its own
  // rotation (SetLocalRotation, SetRotation, Rotate) is then that world rotation, and its
  // local rotation reads as the one SetRotation would set under the present parents.
  // Switching either way leaves the world rotation as it is.
  void SetKeepsUpright(bool keeps);
  bool keepsUpright() const { return _keepsUpright; }

  // Turns the object about its own z axis by degrees.
  void Rotate(float degrees) { SetLocalRotation(_rotation + degrees); }
  void Translate(Vec3 delta) {
    _position += delta;
    Changed();
  }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // The cosine and sine of the local rotation. World positions are worked out through the
  // whole parent chain many times a frame while most rotations stay put, so they are kept
  // for the last rotation seen and worked out again only when it changes.
  void LocalCosSin(float& cs, float& sn) const;

 private:
  friend class GameObject;
  friend class World;

  // The local rotation of a transform that keeps upright: its world rotation less its parent's.
  float UprightLocalRotation() const;

  // The world map and world rotation are kept once worked out, until this transform or one
  // above it changes; they are worked out by the very operations, in the very order, that
  // walking the chain on each call used. A transform notes that something below it keeps a
  // value, so that a change reaches down only as far as there is something to forget.
  enum Kept : std::uint8_t { kWorldKept = 1, kRotationKept = 2, kKeptBelow = 4 };
  const Affine& WorldMap() const { return (_kept & kWorldKept) ? _world : WorkOutWorldMap(); }
  const Affine& WorkOutWorldMap() const;
  void Changed() {
    if (_kept) Forget();
  }
  void Forget();

  GameObject* _owner;
  Transform* _parent = nullptr;
  Vec3 _position{};
  float _rotation = 0;
  Vec3 _scale = Vec3::One();
  bool _keepsUpright = false;
  mutable float _trigDegrees = 0, _cos = 1, _sin = 0;  // for LocalCosSin: the rotation 0
  mutable std::uint8_t _kept = 0;  // Kept bits
  mutable float _worldRotation = 0;
  mutable Affine _world;
};

}  // namespace engine
