// What the interface may ask of the desktop window without knowing it: whether there is
// one, whether it is full screen, and a request to change that (the settings panel's
// switch). Graphics follows it each frame.
#pragma once

#include <optional>
#include <utility>

#include "engine/core/World.h"
#include "engine/core/WorldService.h"

namespace engine {

class WindowControl : public WorldService {
 public:
  explicit WindowControl(World&) {}
  static WindowControl& Of(World& world) { return world.Service<WindowControl>(); }

  // Whether a desktop window shows the world (not headless, not a phone).
  bool available() const { return _available; }
  bool fullscreen() const { return _fullscreen; }
  // Asks for full screen or a window; the window changes on the next frame.
  void RequestFullscreen(bool fullscreen) { _request = fullscreen; }

  // The graphics' side: the window's state, and the request not yet carried out.
  void Follow(bool available, bool fullscreen) {
    _available = available;
    _fullscreen = fullscreen;
  }
  std::optional<bool> TakeRequest() { return std::exchange(_request, std::nullopt); }

 private:
  bool _available = false;
  bool _fullscreen = false;
  std::optional<bool> _request;
};

}  // namespace engine
