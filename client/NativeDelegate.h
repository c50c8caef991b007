// The native bridge's dispatcher: the one-shot callbacks waiting for a host reply, by ID,
// and the subscribers of the host's named events. A reply is handed to its callback one
// frame after it arrives, on a routine owned by the client, so it is called at most once
// and never after the client is gone; an event reaches its subscribers at once.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/json/Json.h"
#include "foundation/values/MulticastCallback.h"

namespace GameClient {

class NativeDelegate {
 public:
  // A reply's or event's object; null when the host's text is not a JSON object.
  using Callback = std::function<void(foundation::JRef<foundation::JObject>)>;
  using Events = foundation::MulticastCallback<foundation::JRef<foundation::JObject>>;
  using EventHandler = Events::Handler;

  // Deferred replies run as routines of owner (the client's component).
  explicit NativeDelegate(engine::Component& owner);

  // The ID to pass to the host: -1 for a null cb (nothing registered), else a new one.
  // IDs count up from 1 across every dispatcher of the program, so a late reply meant for
  // an earlier client can never reach a callback of a later one.
  std::int32_t WrapCallback(Callback cb);
  void OnCallback(std::int32_t id, std::string_view content);
  void OnEvent(std::string_view evt, std::string_view content);
  void RegisterEvent(std::string_view evt, EventHandler cb);
  void RemoveEvent(std::string_view evt, const EventHandler& cb);

  std::size_t pendingCount() const { return cbList.size(); }
  // The text as a JSON object, or null (with a log line for text that is not one).
  static foundation::JRef<foundation::JObject> ParseObject(std::string_view content, std::string_view what);

 private:
  std::map<std::string, Events, std::less<>> evtList;
  std::map<std::int32_t, Callback> cbList;
  engine::Ref<engine::Component> _owner;
};

}  // namespace GameClient
