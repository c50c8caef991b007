// The desktop window: a portrait, resizable, letterboxed view of the world with its
// pointer and keys routed to the input system, drawn by the graphics card when it can.
//
// The world is drawn into the largest part of the window with the default portrait shape
// (540 x 960); the rest is black. Screen (engine/render/Screen.h) reports that part's
// size in pixels. While the window is minimised or hidden nothing is drawn; while it is
// in the background without focus, one frame in six is.
//
// F11 toggles full screen (the desktop's, at its own resolution); F12 asks the program for
// a screenshot (TakeScreenshotRequest); Ctrl-Q closes like the window's close control.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/WindowGeometry.h"
#include "engine/math/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class InputSystem;

struct WindowOptions {
  std::string title = "Bistro";
  int width = 540;
  int height = 960;
  bool resizable = true;
  bool vsync = true;
  // Where and how to open (a remembered geometry); none: centred at width x height, windowed.
  std::optional<WindowGeometry> geometry;
};

class Window {
 public:
  // A new window, or null (logged) when there is no display to open it on.
  static std::unique_ptr<Window> Open(const WindowOptions& options = {});
  // Whether a window would be seen: an X11 or Wayland display is set and the video library
  // offers a driver for it (not only its invisible "offscreen" or "dummy" ones).
  static bool DisplayAvailable();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles the system's events: pointer and keys go to input; resizing and minimising
  // are followed. False once the player closed the window.
  bool PollEvents(InputSystem& input);
  Renderer& renderer();
  bool minimized() const;
  // The drawn part of the window, in window pixels (top-left origin).
  Rect viewport() const;

  bool fullscreen() const;
  void SetFullscreen(bool fullscreen);
  // The windowed place and size (the last ones before full screen while in it) and the state.
  WindowGeometry geometry() const;
  // Whether F12 was pressed since the last call.
  bool TakeScreenshotRequest();

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
