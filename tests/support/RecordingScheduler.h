// A station stand-in for customer tests: records who asked, and can be open or closed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/IDishAreaScheduler.h"

namespace test {

class RecordingScheduler : public engine::Component, public game::IDishAreaScheduler {
 public:
  bool open = true;
  std::vector<engine::Ref<game::IDishAreaReceiver>> requests;

  void RequestDishArea(engine::Ref<game::IDishAreaReceiver> receiver) override { requests.push_back(receiver); }
  bool CanSchedule() const override { return open; }
};

}  // namespace test
