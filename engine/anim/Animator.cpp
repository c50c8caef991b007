/*
 * Drives a figure's local transform from a procedural clip: each Update advances the clip time,
 * maps it to a position from 0 to 1 and writes the rest pose combined with the clip's Pose. The
 * rest pose is captured once, kept until SetFigure, and written back when a clip starts or stops,
 * so offsets never accumulate.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationClips.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Animator::Play(std::string_view clip) {
  CaptureRest();
  ApplyRest();
  _clip.assign(clip);
  Resolve();
  _clipTime = 0;
  ++_playCount;
  // Dropping the oldest entry first keeps the history within its reserved room.
  if (_history.size() >= kHistoryLimit) _history.erase(_history.begin());
  _history.push_back({_clip, _speed, world().time().time()});
}

void Animator::Play(std::string_view clip, float speed) {
  _speed = speed;
  Play(clip);
}

void Animator::Stop() {
  ApplyRest();
  _clip.clear();
  Resolve();
  _clipTime = 0;
}

void Animator::Resolve() {
  _resolved = _clip.empty() ? nullptr : AnimationClips::Find(_clip);
  _resolvedRevision = AnimationClips::revision();
}

void Animator::SetFigure(GameObject* figure) {
  // Must come before _figure changes, because ApplyRest writes to whatever Target returns.
  ApplyRest();
  _figure = figure;
  _haveRest = false;
}

Transform* Animator::Target() const {
  if (GameObject* figure = _figure.get()) return &figure->transform();
  GameObject* model = gameObject().Find("Model");
  return model ? &model->transform() : nullptr;
}

void Animator::CaptureRest() {
  if (_haveRest) return;
  const Transform* t = Target();
  if (!t) return;
  _restPosition = t->localPosition();
  _restRotation = t->localRotation();
  _restScale = t->localScale();
  _haveRest = true;
}

void Animator::ApplyRest() {
  if (!_haveRest) return;
  Transform* t = Target();
  if (!t) return;
  t->SetLocalPosition(_restPosition);
  t->SetLocalRotation(_restRotation);
  t->SetLocalScale(_restScale);
}

void Animator::Update() {
  if (_clip.empty()) return;
  _clipTime += world().time().deltaTime() * _speed;
  if (_resolvedRevision != AnimationClips::revision()) Resolve();
  const AnimationClip* clip = _resolved;
  if (!clip || !clip->motion || clip->length <= 0) return;
  float normalized = _clipTime / clip->length;
  // A looping clip keeps only the fraction: 2.5 becomes 0.5, and -0.25, from a negative speed,
  // becomes 0.75. Other clips stay at their first or last pose.
  normalized = clip->loop ? normalized - std::floor(normalized) : std::fmin(std::fmax(normalized, 0.0f), 1.0f);
  CaptureRest();
  Transform* t = Target();
  if (!t || !_haveRest) return;
  const Pose pose = clip->motion(normalized);
  t->SetLocalPosition(_restPosition + Vec3(pose.offset, 0));
  t->SetLocalRotation(_restRotation + pose.rotation);
  t->SetLocalScale({_restScale.x * pose.scale.x, _restScale.y * pose.scale.y, _restScale.z});
}

void Animator::OnDisable() { ApplyRest(); }

}  // namespace engine
