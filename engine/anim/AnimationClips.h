// The library of procedural clips by name ("Walk", "Eat", "Recover", "Idle", "Cook").
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationClips {
 public:
  // The clip of that name, or null when there is no motion for it.
  static const AnimationClip* Find(std::string_view name);
  // Adds or replaces a clip.
  static void Register(std::string name, AnimationClip clip);
};

}  // namespace engine
