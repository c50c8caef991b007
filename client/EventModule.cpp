/*
 * Keeps the bus's listeners in evtMap, one multicast list for each event ID, and calls them when
 * an event is triggered.
 */
#include "client/EventModule.h"

#include <exception>

#include "engine/core/Log.h"

namespace GameClient {

void EventModule::Register(const ClientEvent& evt, ClientEventListener listener) {
  // The entry is made by the first registration; Remove and Trigger use find, so asking about an
  // unknown event adds no empty list.
  evtMap[evt.ID].Subscribe(std::move(listener));
}

void EventModule::Remove(const ClientEvent& evt, const ClientEventListener& listener) {
  if (const auto it = evtMap.find(evt.ID); it != evtMap.end()) it->second.Unsubscribe(listener);
}

void EventModule::RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID); }
void EventModule::RemoveAll() { evtMap.clear(); }

void EventModule::Trigger(const ClientEvent& evt, const ClientEventArgs& args) {
  const auto it = evtMap.find(evt.ID);
  if (it == evtMap.end()) return;
  // The second catch takes thrown values that are not std::exception, so the code that triggers an
  // event does not see a listener's failure.
  try {
    it->second.Invoke(evt, args);
  } catch (const std::exception& e) {
    engine::Log::Error("a listener of client event ", evt.ID, " failed: ", e.what());
  } catch (...) {
    engine::Log::Error("a listener of client event ", evt.ID, " failed");
  }
}

}  // namespace GameClient
