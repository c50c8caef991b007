/*
 * Turns the calls the host makes on its callback object into calls on the current client's
 * dispatcher. Invoke picks the kind by method name and argument count and copies the values out;
 * OnFrameLoop then runs the delivery at once or sends it through the inbox. The two static Deliver
 * functions do the last step on the frame loop.
 */
#include "client/AndroidDelegate.h"

#include <exception>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"

namespace GameClient {

// The constructing thread is remembered as the frame loop's, so an object built elsewhere would
// make OnFrameLoop run deliveries on the wrong thread.
AndroidDelegate::AndroidDelegate(std::string interfaceName, engine::FrameInbox::Sender inbox)
    : engine::JavaProxy(std::move(interfaceName)), _inbox(std::move(inbox)), _frameThread(std::this_thread::get_id()) {}

// The host's values are read here, on its thread; only plain copies cross to the loop.
engine::JavaValue AndroidDelegate::Invoke(std::string_view method, const engine::JavaArgs& args) {
  // A std::exception from reading the values, or from a delivery run at once on the frame thread,
  // ends here as a warning and does not travel back into the host.
  try {
    if (method == "onCallback" && args.size() == 2) {
      const std::int32_t id = args[0].AsInt();
      std::string content = args[1].StringOrEmpty();
      OnFrameLoop([id, content = std::move(content)] { DeliverCallback(id, content); });
      return {};
    }
    if (method == "onEvent" && args.size() == 2) {
      std::string evt = args[0].StringOrEmpty();
      std::string content = args[1].StringOrEmpty();
      OnFrameLoop([evt = std::move(evt), content = std::move(content)] { DeliverEvent(evt, content); });
      return {};
    }
    engine::Log::Warning("the host called ", method, " with ", args.size(), " values on its callback object; ignored");
  } catch (const std::exception& e) {
    engine::Log::Warning("the host called ", method, " on its callback object with bad values (", e.what(), "); ignored");
  }
  return {};
}

void AndroidDelegate::OnFrameLoop(std::function<void()> delivery) const {
  if (std::this_thread::get_id() == _frameThread) {
    delivery();
    return;
  }
  if (!_inbox.Send(std::move(delivery)))
    engine::Log::Warning("a host answer arrived after the game ended; dropped");
}

void AndroidDelegate::DeliverCallback(std::int32_t id, const std::string& content) {
  // The client is looked up at delivery time, because a queued call may run after the client that
  // was live when the host called has gone.
  Client* client = Client::Ins();
  if (!client || !client->Native) {
    engine::Log::Warning("the host answered callback ", id, " while no client runs; dropped");
    return;
  }
  client->Native->Delegate().OnCallback(id, content);
}

void AndroidDelegate::DeliverEvent(const std::string& evt, const std::string& content) {
  Client* client = Client::Ins();
  if (!client || !client->Native) {
    engine::Log::Warning("the host raised \"", evt, "\" while no client runs; dropped");
    return;
  }
  client->Native->Delegate().OnEvent(evt, content);
}

}  // namespace GameClient
