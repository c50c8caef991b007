// Work handed to the frame loop from other threads (a host answering on a thread of its
// own): queued under a lock, run on the loop's thread at the coroutine phase of the next
// frame, in the order it was sent. The only door from another thread into game state.
#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/event/Subscription.h"

namespace engine {

class FrameInbox final : public WorldService {
 public:
  struct Queue;

  // A copyable, thread-safe way to send; sending after the world is gone drops the job.
  class Sender {
   public:
    Sender() = default;
    explicit Sender(std::weak_ptr<Queue> queue) : _queue(std::move(queue)) {}
    // False when the inbox no longer exists (the job is dropped).
    bool Send(std::function<void()> job) const;

   private:
    std::weak_ptr<Queue> _queue;
  };

  explicit FrameInbox(World& world);
  ~FrameInbox() override;
  static FrameInbox& Of(World& world) { return world.Service<FrameInbox>(); }

  Sender MakeSender() const { return Sender(_queue); }
  // Whether the calling thread is the one the world runs on (the one that made the inbox).
  bool OnFrameThread() const { return std::this_thread::get_id() == _frameThread; }

 private:
  void Drain();

  std::shared_ptr<Queue> _queue;
  std::thread::id _frameThread;
  Subscription _phase;
};

}  // namespace engine
