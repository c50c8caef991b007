// The client's in-process publish-and-subscribe bus: listeners per event ID (ClientEvent),
// called in subscription order with the event and its arguments.
#pragma once

#include <map>

#include "client/ClientEvent.h"
#include "client/ReadyAtOnceModule.h"

namespace GameClient {

class EventModule : public ReadyAtOnceModule {
 public:
  void Register(const ClientEvent& evt, ClientEventListener listener);
  // Removes the listener's most recent subscription; the others stay.
  void Remove(const ClientEvent& evt, const ClientEventListener& listener);
  void RemoveAll(const ClientEvent& evt);
  void RemoveAll();
  // Calls the listeners; an error of one is logged and ends this call (the rest are skipped).
  void Trigger(const ClientEvent& evt, const ClientEventArgs& args);

  // The listeners of an event (made empty when it has none yet).
  ClientEventListeners& Listeners(const ClientEvent& evt) { return evtMap[evt.ID]; }

 private:
  std::map<int, ClientEventListeners> evtMap;
};

}  // namespace GameClient
