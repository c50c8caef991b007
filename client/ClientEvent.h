// An event kind of the client's in-process bus: every object made gets a new ID (from 1,
// never reused while the program runs), and listeners subscribe to that ID. The
// convenience calls act on the live client's bus and do nothing without a client.
#pragma once

#include <any>
#include <functional>
#include <vector>

#include "foundation/values/MulticastCallback.h"

namespace GameClient {

class ClientEvent;
using ClientEventArgs = std::vector<std::any>;
using ClientEventListeners = foundation::MulticastCallback<const ClientEvent&, const ClientEventArgs&>;
using ClientEventListener = ClientEventListeners::Handler;

class ClientEvent {
 public:
  ClientEvent();
  virtual ~ClientEvent() = default;

  // The last ID handed out.
  static int EvtID();
  const int ID;

  void Register(ClientEventListener listener) const;
  void Remove(const ClientEventListener& listener) const;
  void RemoveAll() const;
  // Calls the listeners directly: an error of a listener reaches the caller.
  void Trigger(const ClientEventArgs& args) const;
};

}  // namespace GameClient
