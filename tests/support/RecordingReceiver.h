// A customer stand-in for station tests: accepts a place offered to it (locking it, as a
// customer does) unless told to decline, and remembers every place it got.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/DishArea.h"
#include "game/IDishAreaReceiver.h"

namespace test {

class RecordingReceiver : public engine::Component, public game::IDishAreaReceiver {
 public:
  bool accepts = true;
  std::vector<game::DishArea*> given;

  bool AllocDishArea(game::DishArea& dishArea) override {
    if (!accepts) return false;
    dishArea.SetLock(true);
    given.push_back(&dishArea);
    return true;
  }
};

}  // namespace test
