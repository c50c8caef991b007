#include "client/NativeDelegate.h"

#include <exception>
#include <utility>

#include "engine/async/NextFrame.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"

namespace GameClient {
namespace {

using foundation::JObject;
using foundation::JRef;

std::int32_t& LastCallbackID() {
  static std::int32_t last = 0;
  return last;
}

// The reply waits one frame, then reaches its callback; a routine, so it ends unrun when
// its owner is destroyed first.
engine::Task ReplyNextFrame(NativeDelegate::Callback handler, std::string content, std::int32_t id) {
  co_await engine::NextFrame();
  handler(NativeDelegate::ParseObject(content, "the reply to callback " + std::to_string(id)));
}

}  // namespace

NativeDelegate::NativeDelegate(engine::Component& owner) : _owner(&owner) {}

JRef<JObject> NativeDelegate::ParseObject(std::string_view content, std::string_view what) {
  try {
    if (JRef<JObject> object = JObject::Parse(content)) return object;
  } catch (const std::exception&) {
    // reported below like any other text that is not an object
  }
  // The text itself stays out of the log: a reply may hold a login token.
  engine::Log::Warning("the host sent ", what, " as text that is not a JSON object (", content.size(), " bytes)");
  return nullptr;
}

std::int32_t NativeDelegate::WrapCallback(Callback cb) {
  if (!cb) return -1;
  const std::int32_t id = ++LastCallbackID();
  cbList[id] = std::move(cb);
  return id;
}

void NativeDelegate::OnCallback(std::int32_t id, std::string_view content) {
  const auto it = cbList.find(id);
  if (it == cbList.end() || !it->second) {
    engine::Log::Info("the host answered callback ", id, ", which nobody waits for; ignored");
    return;
  }
  Callback handler = std::move(it->second);
  cbList.erase(it);
  if (!_owner) {
    engine::Log::Warning("the host answered callback ", id, " after the client was destroyed; ignored");
    return;
  }
  engine::StartTask(*_owner, ReplyNextFrame(std::move(handler), std::string(content), id));
}

void NativeDelegate::OnEvent(std::string_view evt, std::string_view content) {
  const auto it = evtList.find(evt);
  if (it == evtList.end() || it->second.Count() == 0) {
    engine::Log::Info("the host raised the event ", engine::Log::Quote(evt), ", which nobody listens to");
    return;
  }
  it->second.Invoke(ParseObject(content, "the event \"" + std::string(evt) + "\""));
}

void NativeDelegate::RegisterEvent(std::string_view evt, EventHandler cb) {
  auto it = evtList.find(evt);
  if (it == evtList.end()) it = evtList.try_emplace(std::string(evt)).first;
  it->second.Subscribe(std::move(cb));
}

void NativeDelegate::RemoveEvent(std::string_view evt, const EventHandler& cb) {
  const auto it = evtList.find(evt);
  if (it != evtList.end()) it->second.Unsubscribe(cb);
}

}  // namespace GameClient
