/*
 * Posts forms and hands each answer or time-out to its callback from a check made every frame.
 * PostForm stores a Pending and starts the request, whose completion only marks the entry done and
 * keeps the response. Check, run in the Coroutines phase, takes out the finished and overdue
 * entries and then calls back.
 */
#include "client/HttpManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/WebRequests.h"

namespace GameClient {

HttpManager::HttpManager(engine::World& world)
    : _world(world), _frame(world.AddPhaseHandler(engine::FramePhase::Coroutines, [this] { Check(); })) {}

HttpManager::~HttpManager() = default;

HttpManager& HttpManager::Of(engine::World& world) { return world.Service<HttpManager>(); }

void HttpManager::PostForm(std::string_view url, const engine::WebForm& fields, double timeoutSeconds, Callback cb) {
  auto pending = std::make_shared<Pending>();
  pending->started = _world.time().unscaledTime();
  pending->timeout = timeoutSeconds;
  pending->cb = std::move(cb);
  _pending.push_back(pending);
  // A time-out of 10 seconds gives the transport 10 * 1000 + 5000 = 15000 ms, so the queue gives
  // up first.
  engine::WebRequestLimits limits;
  // The queue's own time-out decides; the transport's is only a backstop.
  limits.totalTimeoutMs = static_cast<long>(timeoutSeconds * 1000) + 5000;
  // The completion holds the entry only weakly: once Check has dropped it or the manager is gone,
  // lock fails and the answer is ignored.
  std::weak_ptr<Pending> weak = pending;
  engine::WebRequests::Of(_world).PostForm(
      url, fields,
      [weak](const engine::WebResponse& response) {
        if (auto p = weak.lock()) {
          p->done = true;
          p->response = response;
        }
      },
      limits);
}

void HttpManager::Check() {
  if (_pending.empty()) return;
  const double now = _world.time().unscaledTime();
  // Entries leave _pending before any callback runs, because a callback may call PostForm and
  // change the vector during the walk.
  std::vector<std::shared_ptr<Pending>> ready;
  std::erase_if(_pending, [&](const std::shared_ptr<Pending>& p) {
    // An answer that has arrived counts even when its time is already up, and an entry exactly at
    // its limit waits one more frame.
    if (!p->done && now - p->started <= p->timeout) return false;
    ready.push_back(p);
    return true;
  });
  for (const auto& p : ready) {
    if (!p->cb) continue;
    if (p->done)
      p->cb(p->response.error, p->response.body);
    else
      p->cb(kTimeOut, "");
  }
}

}  // namespace GameClient
