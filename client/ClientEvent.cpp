/*
 * Numbers the event kinds and forwards their calls to the live client's event module, which Bus
 * looks up again for each call. An ID comes from a running counter, so it depends on the order of
 * construction and is no lasting name for an event.
 */
#include "client/ClientEvent.h"

#include "client/Client.h"
#include "client/EventModule.h"

namespace GameClient {
namespace {

// The local static is set up on first use, so events that are global objects can take their IDs
// during start-up in any order of initialisation.
int& LastID() {
  static int last = 0;
  return last;
}

EventModule* Bus() {
  Client* client = Client::Ins();
  return client != nullptr ? client->Event : nullptr;
}

}  // namespace

ClientEvent::ClientEvent() : ID(++LastID()) {}

int ClientEvent::EvtID() { return LastID(); }

void ClientEvent::Register(ClientEventListener listener) const {
  if (EventModule* bus = Bus()) bus->Register(*this, std::move(listener));
}
void ClientEvent::Remove(const ClientEventListener& listener) const {
  if (EventModule* bus = Bus()) bus->Remove(*this, listener);
}
void ClientEvent::RemoveAll() const {
  if (EventModule* bus = Bus()) bus->RemoveAll(*this);
}
void ClientEvent::Trigger(const ClientEventArgs& args) const {
  // Going through Listeners bypasses EventModule::Trigger, which would catch and log the error.
  if (EventModule* bus = Bus()) bus->Listeners(*this).Invoke(*this, args);
}

}  // namespace GameClient
