// Starts the customer's clip for standing still again (after a walk).
#pragma once

#include "game/tasks/PlayClip.h"

namespace game {

class PlayRecover : public PlayClip {
 public:
  static constexpr std::string_view kClip = "Recover";
  PlayRecover() : PlayClip(kClip) {}
};

}  // namespace game
