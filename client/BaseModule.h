// The interface of every platform module the client holds: prepared one after another
// (Init calls cb exactly once when the next module may start; a null cb means nobody
// waits), told when all are ready, and destroyed with the client, always in list order.
#pragma once

#include <functional>

namespace GameClient {

class BaseModule {
 public:
  virtual ~BaseModule() = default;

  virtual void Init(std::function<void()> cb) = 0;
  virtual void Ready() = 0;
  virtual void Destroy() = 0;
};

}  // namespace GameClient
