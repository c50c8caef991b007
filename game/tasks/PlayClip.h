// The base of the clip actions: starts one named clip on the animation player of the tree's
// object and succeeds on its first tick. A figure without a player simply shows no motion.
#pragma once

#include <string_view>

#include "engine/ai/BehaviorAction.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class PlayClip : public engine::BehaviorAction {
 public:
  std::string_view clip() const { return _clip; }

 protected:
  explicit PlayClip(std::string_view clip) : _clip(clip) {}

  void OnLoad() override { _animator = gameObject().GetComponentInChildren<engine::Animator>(true); }
  void OnStart() override {
    if (engine::Animator* animator = _animator.get()) animator->Play(_clip);
  }

 private:
  std::string_view _clip;
  engine::Ref<engine::Animator> _animator;
};

}  // namespace game
