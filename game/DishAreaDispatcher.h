// Hands full places, in the order they were filled, to receivers, in the order they asked:
// the hand-out that the serving counter and the bar both run once a frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RingQueue.h"
#include "game/DishArea.h"
#include "game/IDishAreaReceiver.h"

namespace game {

class DishAreaDispatcher {
 public:
  using DishAreas = std::vector<engine::Ref<DishArea>>;

  // Forgets every waiting receiver and every queued place.
  void Clear();
  // The receiver waits for the next full place.
  void Request(engine::Ref<IDishAreaReceiver> receiver);
  // The place has just been filled and waits for a receiver.
  void QueueFull(engine::Ref<DishArea> area);

  // Drops queued places that are no longer full and unlocked, and queues again those of
  // the station's own places that are full and unlocked yet out of the queue.
  void RequeueStranded(const DishAreas& areas);
  // Gives out places while both a place and a receiver wait.
  void HandOut();

  std::size_t WaitingReceiverCount() const { return _needQueue.size(); }
  std::size_t QueuedDishAreaCount() const { return _fullQueue.size(); }

 private:
  bool IsQueued(const DishArea& area) const;

  // Rings: customers ask and plates are handed out all the time, and the lines stay short.
  engine::RingQueue<engine::Ref<IDishAreaReceiver>> _needQueue;
  engine::RingQueue<engine::Ref<DishArea>> _fullQueue;
};

}  // namespace game
