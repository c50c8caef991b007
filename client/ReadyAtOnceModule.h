// A module with nothing to prepare yet: ready at once, nothing to do when all are ready.
#pragma once

#include "client/BaseModule.h"

namespace GameClient {

class ReadyAtOnceModule : public BaseModule {
 public:
  void Init(std::function<void()> cb) override {
    if (cb) cb();
  }
  void Ready() override {}
  void Destroy() override {}
};

}  // namespace GameClient
