// Starts the customer's walking clip.
#pragma once

#include "game/tasks/PlayClip.h"

namespace game {

class PlayWalk : public PlayClip {
 public:
  static constexpr std::string_view kClip = "Walk";
  PlayWalk() : PlayClip(kClip) {}
};

}  // namespace game
