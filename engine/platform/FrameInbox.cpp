/*
 * Passes jobs from other threads to the frame loop through one locked queue. The inbox owns the
 * queue and senders hold weak references, so a sender may outlive the inbox.
 */
#include "engine/platform/FrameInbox.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

struct FrameInbox::Queue {
  std::mutex lock;
  std::vector<std::function<void()>> jobs;
};

bool FrameInbox::Sender::Send(std::function<void()> job) const {
  const std::shared_ptr<Queue> queue = _queue.lock();
  if (!queue || !job) return false;
  const std::lock_guard<std::mutex> guard(queue->lock);
  queue->jobs.push_back(std::move(job));
  return true;
}

FrameInbox::FrameInbox(World& world)
    : _queue(std::make_shared<Queue>()),
      _frameThread(std::this_thread::get_id()),
      _phase(world.AddPhaseHandler(FramePhase::Coroutines, [this] { Drain(); })) {}

FrameInbox::~FrameInbox() = default;

void FrameInbox::Drain() {
  std::vector<std::function<void()>> jobs;
  {
    const std::lock_guard<std::mutex> guard(_queue->lock);
    // Taking the whole batch lets jobs run without the lock, so a job may itself call Send; that
    // work waits for the next Drain.
    jobs.swap(_queue->jobs);
  }
  for (auto& job : jobs) {
    try {
      job();
    } catch (const std::exception& e) {
      Log::Error("work sent to the frame loop failed: ", e.what());
    }
  }
}

}  // namespace engine
