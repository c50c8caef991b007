// Has the customer leave its tip and succeeds once the tip has been paid (a second later).
#pragma once

#include "game/tasks/ClientAction.h"

namespace game {

class PayTip : public ClientAction {
 protected:
  void OnStart() override {
    _isFinish = false;
    client().PayTip([this] { _isFinish = true; });
  }
  engine::TaskStatus OnUpdate() override { return _isFinish ? engine::TaskStatus::Success : engine::TaskStatus::Running; }

 private:
  bool _isFinish = false;
};

}  // namespace game
