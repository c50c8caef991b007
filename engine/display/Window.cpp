/*
 * Opens an SDL window and turns its events into input for the world. Impl holds the shared state:
 * Relayout computes the letterboxed viewport and the pixel scale, ToScreen uses both to convert
 * pointer positions, and the renderer is given pointers to the viewport and the minimised and
 * focus flags. PollEvents drains the queue once per call, updating that state and pushing pointer,
 * wheel, key and text input in the order it arrives. Full screen goes through Impl::SetFullscreen
 * whether a key, the program or the remembered geometry asks for it.
 */
#include "engine/display/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

// SdlRenderer is given the addresses of minimized, focused and viewport, so an Impl must stay
// where it was allocated; Window moves only the pointer to it.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  bool minimized = false;
  bool focused = true;
  SDL_Rect viewport{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
  // A window 540 points wide with 1080 output pixels has a scale of 2.
  float pixelScaleX = 1, pixelScaleY = 1;  // output pixels per window point (high-density screens)
  // Set by a left press and cleared by its release; moves and releases without it are not passed
  // on.
  bool mouseDown = false;
  // Means something only while fingerDown is true.
  SDL_FingerID finger = 0;
  bool fingerDown = false;
  bool fullscreen = false;
  bool screenshotRequested = false;
  WindowGeometry windowed;  // the last place and size out of full screen

  // Follows the windowed place and size (not those of full screen).
  void RememberWindowed() {
    if (fullscreen || minimized || !window) return;
    // A maximised size is skipped too, so the place and size from before maximising are the ones
    // kept.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0) return;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.width, &windowed.height);
  }

  void SetFullscreen(bool on) {
    if (on == fullscreen) return;
    // Must come before the switch: afterwards SDL would report the full-screen size, and the
    // windowed one would be lost.
    if (on) RememberWindowed();
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      Log::Warning("cannot ", on ? "enter" : "leave", " full screen (", SDL_GetError(), ")");
      return;
    }
    // Changed only once SDL has succeeded, so after a failure fullscreen() still tells the real
    // state. The layout is redone at once, without waiting for the size event.
    fullscreen = on;
    Relayout();
  }

  // Goes from the outside in: the wrapper, the SDL renderer it draws with, then the window. The
  // last call balances the SDL_InitSubSystem in Open, so an Impl may be made only after that
  // succeeded. The null checks let Open drop a half-built Impl on failure.
  ~Impl() {
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void Relayout() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
    SDL_GetWindowSize(window, &ww, &wh);
    // Keeps the previous layout when there is no output area, and keeps the division by oh below
    // away from zero.
    if (ow <= 0 || oh <= 0) return;
    pixelScaleX = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    pixelScaleY = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
    const double aspect = static_cast<double>(Screen::kDefaultWidth) / Screen::kDefaultHeight;
    int vw = ow, vh = oh;
    // Output wider than the portrait shape gets bars at the sides, otherwise above and below. For
    // 1920 x 1080 the aspect is 0.5625, so vw is 607.5 rounded to 608 and the viewport starts at x
    // = (1920 - 608) / 2 = 656.
    if (static_cast<double>(ow) / oh > aspect) {
      vw = static_cast<int>(std::lround(oh * aspect));
    } else {
      vh = static_cast<int>(std::lround(ow / aspect));
    }
    viewport = {(ow - vw) / 2, (oh - vh) / 2, std::max(vw, 1), std::max(vh, 1)};
    Screen::SetSize(viewport.w, viewport.h);
    Screen::SetOutput(ow, oh);
  }

  // Window points to screen pixels of the drawn part, y up.
  Vec2 ToScreen(float x, float y) const {
    // Nothing is clamped: with that 1920 x 1080 layout and a scale of 1, the point (600, 0) in the
    // left bar gives (-56, 1080).
    const float px = x * pixelScaleX - static_cast<float>(viewport.x);
    const float py = y * pixelScaleY - static_cast<float>(viewport.y);
    return {px, static_cast<float>(viewport.h) - py};
  }
};

namespace {

// Whether the window's title bar would be on one of the displays now connected (a
// remembered place on a screen since unplugged is not used).
bool OnSomeDisplay(int x, int y, int width) {
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    // A strip 32 high along the top edge stands for the title bar; any overlap with a display is
    // enough.
    const SDL_Rect title{x, y, width, 32};
    if (SDL_HasIntersection(&bounds, &title)) return true;
  }
  return false;
}

}  // namespace

bool Window::DisplayAvailable() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return false;
  auto invisible = [](std::string_view driver) { return driver == "offscreen" || driver == "dummy"; };
  // An explicitly chosen driver decides alone, and the list of built-in drivers is not consulted.
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return !invisible(chosen);
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view driver = SDL_GetVideoDriver(i);
    if ((driver == "x11" && set("DISPLAY")) || (driver == "wayland" && set("WAYLAND_DISPLAY"))) return true;
  }
  return false;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  // Failing here returns before an Impl exists, so its destructor does not quit a subsystem that
  // never started. Every later failure returns through that destructor.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Info("no display for a window (", SDL_GetError(), ")");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, width = options.width, height = options.height;
  if (const std::optional<WindowGeometry>& g = options.geometry) {
    // The remembered size is used even when the remembered place is off every display; the window
    // is then centred.
    width = g->width;
    height = g->height;
    if (OnSomeDisplay(g->x, g->y, g->width)) {
      x = g->x;
      y = g->y;
    }
  }
  impl->window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
  if (!impl->window) {
    Log::Info("cannot open a window (", SDL_GetError(), ")");
    return nullptr;
  }
  // The same limits as WindowGeometry::kMinWidth and kMinHeight, so that a window shrunk as far as
  // it goes is still accepted by Load. Change them together.
  SDL_SetWindowMinimumSize(impl->window, 180, 320);
  // SDL looks at this hint when a texture is created, so it is set before anything can make one;
  // "1" asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
  // The second attempt draws on the processor, and without vsync.
  if (!impl->sdlRenderer) impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->sdlRenderer) {
    Log::Error("cannot draw into the window (", SDL_GetError(), ")");
    return nullptr;
  }
  impl->renderer = std::make_unique<SdlRenderer>(impl->sdlRenderer, &impl->minimized, &impl->focused, &impl->viewport);
  impl->Relayout();
  // Records the place SDL really gave, so geometry() is right before the first event. Full screen
  // comes after it, and leaving full screen then has a windowed place to return to.
  impl->RememberWindowed();
  if (options.geometry && options.geometry->fullscreen) impl->SetFullscreen(true);
  Log::Info("window open, ", impl->viewport.w, "x", impl->viewport.h, " drawn by ", impl->renderer->name());
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
Window::~Window() = default;

Renderer& Window::renderer() { return *_impl->renderer; }
bool Window::minimized() const { return _impl->minimized; }
Rect Window::viewport() const {
  const SDL_Rect& v = _impl->viewport;
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.w), static_cast<float>(v.h)};
}

bool Window::fullscreen() const { return _impl->fullscreen; }
void Window::SetFullscreen(bool fullscreen) { _impl->SetFullscreen(fullscreen); }

WindowGeometry Window::geometry() const {
  WindowGeometry g = _impl->windowed;
  g.fullscreen = _impl->fullscreen;
  return g;
}

// Reading clears the flag, so several presses between two calls count as one request.
bool Window::TakeScreenshotRequest() {
  const bool requested = _impl->screenshotRequested;
  _impl->screenshotRequested = false;
  return requested;
}

bool Window::PollEvents(InputSystem& input) {
  Impl& w = *_impl;
  bool open = true;
  SDL_Event e;
  // A close event does not end the loop; the events queued behind it are still handled.
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: w.minimized = true; break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_EXPOSED: w.minimized = false; break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // This event comes for size changes made by the program as well as by the user, so one
            // case covers both.
            w.Relayout();
            w.RememberWindowed();
            break;
          case SDL_WINDOWEVENT_MOVED: w.RememberWindowed(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: w.focused = true; break;
          case SDL_WINDOWEVENT_FOCUS_LOST: w.focused = false; break;
          default: break;
        }
        break;
      // Touches arrive as finger events; the mouse copies SDL makes of them are dropped.
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        w.mouseDown = true;
        input.Push({PointerEvent::Kind::Down, w.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !w.mouseDown) break;
        input.Push({PointerEvent::Kind::Move, w.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !w.mouseDown) break;
        w.mouseDown = false;
        input.Push({PointerEvent::Kind::Up, w.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w.window, &ww, &wh);
        // SDL gives finger positions as fractions of the window, so they are scaled to points
        // first, the unit ToScreen expects: 0.5 across 540 points is 270.
        const Vec2 at = w.ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        if (e.type == SDL_FINGERDOWN) {
          if (w.fingerDown) break;  // a second finger makes no gesture
          w.fingerDown = true;
          w.finger = e.tfinger.fingerId;
          input.Push({PointerEvent::Kind::Down, at, 0});
        } else if (w.fingerDown && e.tfinger.fingerId == w.finger) {
          const bool up = e.type == SDL_FINGERUP;
          if (up) w.fingerDown = false;
          input.Push({up ? PointerEvent::Kind::Up : PointerEvent::Kind::Move, at, 0});
        }
        break;
      }
      case SDL_MOUSEWHEEL:
        // A flipped wheel reports the opposite sign, so negating it gives the same direction on
        // every setup.
        input.PushWheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
      case SDL_KEYDOWN: {
        // The key code follows the keyboard layout, so Ctrl-A is the key that types an a, wherever
        // it sits.
        const SDL_Keycode sym = e.key.keysym.sym;
        const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0, shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        // Editing keys repeat while held, as in any text field; the others do not.
        auto edit = [&](Key key) { input.PushKey(key); };
        switch (sym) {
          case SDLK_BACKSPACE: edit(Key::Backspace); break;
          case SDLK_DELETE: edit(Key::Delete); break;
          case SDLK_HOME: edit(Key::Home); break;
          case SDLK_END: edit(Key::End); break;
          case SDLK_LEFT: edit(shift ? Key::SelectLeft : Key::Left); break;
          case SDLK_RIGHT: edit(shift ? Key::SelectRight : Key::Right); break;
          case SDLK_a: if (ctrl && !e.key.repeat) edit(Key::SelectAll); break;
          case SDLK_c: if (ctrl && !e.key.repeat) edit(Key::Copy); break;
          case SDLK_x: if (ctrl && !e.key.repeat) edit(Key::Cut); break;
          case SDLK_v: if (ctrl && !e.key.repeat) edit(Key::Paste); break;
          default: break;
        }
        // Everything below happens once per press; with repeats, holding F11 would keep switching
        // full screen on and off.
        if (e.key.repeat) break;
        switch (sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK: input.PushKey(Key::Back); break;
          case SDLK_UP: input.PushKey(Key::Up); break;
          case SDLK_PAGEUP: input.PushKey(Key::PageUp); break;
          case SDLK_PAGEDOWN: input.PushKey(Key::PageDown); break;
          case SDLK_DOWN: input.PushKey(Key::Down); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: input.PushKey(Key::Enter); break;
          case SDLK_F11: w.SetFullscreen(!w.fullscreen); break;
          case SDLK_F12: w.screenshotRequested = true; break;
          case SDLK_q:
            if (ctrl) open = false;  // the same way out as the close control
            break;
          default: break;
        }
        break;
      }
      // Typed characters come from this event and not from key presses, so layouts and dead keys
      // are already resolved by the system.
      case SDL_TEXTINPUT: input.PushText(e.text.text); break;
      case SDL_TEXTEDITING: input.PushComposition(e.edit.text, e.edit.start); break;
      default: break;
    }
  }
  return open;
}

}  // namespace engine
