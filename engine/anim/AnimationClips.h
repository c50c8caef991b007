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
  // Counts the changes of the library, so that a clip found once is looked up again only
  // after one (a clip found stays where it is until then).
  static unsigned revision();
};

}  // namespace engine
