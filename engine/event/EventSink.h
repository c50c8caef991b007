// The side of an Event that others see: they may subscribe and unsubscribe, while the
// owner alone raises or clears it. Owners hand one out from their accessors.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/event/Event.h"

namespace engine {

template <typename... Args>
class EventSink {
 public:
  using Handler = typename Event<Args...>::Handler;

  explicit EventSink(Event<Args...>& event) : _event(&event) {}

  // Registers a handler for as long as the returned subscription lives (ending or
  // dropping the subscription unsubscribes it).
  Subscription Subscribe(Handler handler) const { return _event->Subscribe(std::move(handler)); }
  // Registers a handler for the whole life of the event.
  void AddListener(Handler handler) const { _event->AddListener(std::move(handler)); }
  std::size_t ListenerCount() const { return _event->ListenerCount(); }

 private:
  Event<Args...>* _event;
};

// The subscribe-only view of an event, for accessors.
template <typename... Args>
EventSink<Args...> SinkOf(Event<Args...>& event) {
  return EventSink<Args...>(event);
}

}  // namespace engine
