// The desktop host behind the engine's Java interface for as long as the session runs
// (so it keeps its state across restarts of the game), its notifications polled on every
// frame, and its ads advertising the game's restaurants in the player's language (the
// banner re-labelled at a change of language).
#pragma once

#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "engine/event/Subscription.h"
#include "engine/platform/java/InProcessJava.h"
#include "host/DesktopHost.h"

namespace engine {
class World;
}

namespace app {

class PlatformHost {
 public:
  PlatformHost(engine::World& world, const CommandLine& options);
  ~PlatformHost();
  PlatformHost(const PlatformHost&) = delete;
  PlatformHost& operator=(const PlatformHost&) = delete;

  // Runs what must happen before "Menu" is built again (an imported saved game put in place).
  void BeforeMenu();

  host::DesktopHost& desktop() { return *_host; }

 private:
  void RestartWith(std::function<void()> install);

  engine::World& _world;
  std::shared_ptr<engine::InProcessJava> _runtime;
  std::shared_ptr<engine::JavaRuntime> _previous;
  std::unique_ptr<host::DesktopHost> _host;
  std::function<void()> _beforeMenu;
  engine::Subscription _notifications;
  engine::Subscription _texts;
};

}  // namespace app
