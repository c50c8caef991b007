// The callback object the game hands to the host: a proxy implementing the host's
// callback interface (named by the host) with onCallback(id, content) and
// onEvent(evt, content). Both go to the dispatcher of the current client; calls made on
// another thread are first moved onto the frame loop, so game state is only touched there.
#pragma once

#include <cstdint>
#include <string>
#include <thread>

#include "engine/platform/FrameInbox.h"
#include "engine/platform/java/JavaProxy.h"

namespace GameClient {

class AndroidDelegate : public engine::JavaProxy {
 public:
  // Made on the frame loop's thread; inbox carries calls from other threads.
  AndroidDelegate(std::string interfaceName, engine::FrameInbox::Sender inbox);

 protected:
  engine::JavaValue Invoke(std::string_view method, const engine::JavaArgs& args) override;

 private:
  static void DeliverCallback(std::int32_t id, const std::string& content);
  static void DeliverEvent(const std::string& evt, const std::string& content);
  void OnFrameLoop(std::function<void()> delivery) const;

  engine::FrameInbox::Sender _inbox;
  std::thread::id _frameThread;
};

}  // namespace GameClient
