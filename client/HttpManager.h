// The client's request queue: form posts whose completions are handed out on the frame
// loop. Every frame it looks at each pending request: a finished one is removed and its
// completion gets the request's error (empty when none) and the answer body; one still
// unfinished after its time-out (measured on the frame clock's unscaled time) is removed
// and its completion gets the error "TimeOut" (a late answer is then dropped).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/event/Subscription.h"
#include "engine/platform/WebRequest.h"

namespace engine {
class World;
}

namespace GameClient {

class HttpManager : public engine::WorldService {
 public:
  static constexpr const char* kTimeOut = "TimeOut";
  using Callback = std::function<void(const std::string& error, const std::string& result)>;

  explicit HttpManager(engine::World& world);
  ~HttpManager() override;
  static HttpManager& Of(engine::World& world);

  void PostForm(std::string_view url, const engine::WebForm& fields, double timeoutSeconds, Callback cb);
  std::size_t pendingCount() const { return _pending.size(); }

 private:
  struct Pending {
    double started = 0;
    double timeout = 0;
    bool done = false;
    engine::WebResponse response;
    Callback cb;
  };
  void Check();

  engine::World& _world;
  std::vector<std::shared_ptr<Pending>> _pending;
  engine::Subscription _frame;
};

}  // namespace GameClient
