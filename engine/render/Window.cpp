/*
 * Opens an SDL window, draws frame data into it and turns SDL events into game input. Impl holds
 * the SDL handles and the window state; the SdlRenderer it owns reads minimized, focused and
 * viewport through pointers into it, so what PollEvents changes takes effect at the next CanDraw
 * or Draw. Relayout fits a rectangle of fixed aspect into the output, and both drawing and pointer
 * positions are based on that rectangle. The SDL renderer must exist before Relayout can measure
 * its output.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Draws frames with SDL's renderer: one texture per frame texture, one geometry call per batch.
class SdlRenderer final : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, const bool* minimized, const bool* focused, const SDL_Rect* viewport)
      : _renderer(renderer), _minimized(minimized), _focused(focused), _viewport(viewport) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) _name = info.name;
  }
  ~SdlRenderer() override {
    for (auto& t : _textures)
      if (t.texture) SDL_DestroyTexture(t.texture);
  }

  std::string_view name() const override { return _name; }
  // Minimised or hidden: nothing; in the background without focus: every sixth frame.
  bool CanDraw() const override {
    if (*_minimized) return false;
    if (*_focused) return true;
    // The counter moves only on unfocused calls and is raised before the test: starting from 0,
    // calls 1 to 5 return false and call 6 returns true. It is mutable because the method is
    // const.
    return ++_backgroundFrames % kBackgroundEvery == 0;
  }

  void Draw(const DrawFrame& frame) override {
    // Black goes over the whole output first, which leaves the bars around the viewport black; the
    // frame's own colour then fills only the viewport.
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderSetViewport(_renderer, _viewport);
    SDL_SetRenderDrawColor(_renderer, frame.clear.r, frame.clear.g, frame.clear.b, 255);
    SDL_Rect whole{0, 0, _viewport->w, _viewport->h};
    SDL_RenderFillRect(_renderer, &whole);
    Upload(frame);
    for (const DrawBatch& batch : frame.batches) {
      if (batch.texture < 0 || static_cast<std::size_t>(batch.texture) >= _textures.size()) continue;
      SDL_Texture* texture = _textures[static_cast<std::size_t>(batch.texture)].texture;
      if (!texture) continue;
      FillGeometry(frame, batch);
      SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                         static_cast<int>(_indices.size()));
    }
    SDL_RenderPresent(_renderer);
  }

 private:
  // The SDL copy of one frame texture, with the image address and version it was last filled from.
  // Its index in _textures is the texture's index in the frame.
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    const Image* image = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };

  // Must run before the batches are drawn, since they look their textures up by index. A frame
  // with fewer textures leaves the later slots in place.
  void Upload(const DrawFrame& frame) {
    if (_textures.size() < frame.textures.size()) _textures.resize(frame.textures.size());
    for (std::size_t i = 0; i < frame.textures.size(); ++i) {
      const DrawTexture& wanted = frame.textures[i];
      Uploaded& have = _textures[i];
      if (!wanted.image || wanted.image->empty()) continue;
      // Skips the copy when nothing changed. This relies on the version moving with every change
      // of the pixels: an edit without it would not show.
      if (have.image == wanted.image && have.version == wanted.version) continue;
      if (!have.texture || have.width != wanted.image->width() || have.height != wanted.image->height()) {
        if (have.texture) SDL_DestroyTexture(have.texture);
        have.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         wanted.image->width(), wanted.image->height());
        if (!have.texture) {
          Log::Error("cannot make a ", wanted.image->width(), "x", wanted.image->height(), " texture: ", SDL_GetError());
          continue;
        }
        SDL_SetTextureBlendMode(have.texture, SDL_BLENDMODE_BLEND);
        have.width = wanted.image->width();
        have.height = wanted.image->height();
      }
      SDL_UpdateTexture(have.texture, nullptr, wanted.image->pixels().data(), wanted.image->width() * 4);
      have.image = wanted.image;
      have.version = wanted.version;
    }
  }

  // Rewrites _vertices and _indices for one batch, so their contents hold only until the next
  // call. Clearing keeps the capacity, which spares allocations in later frames.
  void FillGeometry(const DrawFrame& frame, const DrawBatch& batch) {
    _vertices.clear();
    _indices.clear();
    // The frame was built for the screen size; the viewport may differ by rounding.
    const float sx = static_cast<float>(_viewport->w) / static_cast<float>(std::max(frame.width, 1));
    const float sy = static_cast<float>(_viewport->h) / static_cast<float>(std::max(frame.height, 1));
    for (std::size_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
      const int base = static_cast<int>(_vertices.size());
      for (int k = 0; k < 4; ++k) {
        const DrawVertex& v = frame.vertices[q * 4 + static_cast<std::size_t>(k)];
        _vertices.push_back({{v.x * sx, v.y * sy}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.u, v.v}});
      }
      // Two triangles share corners 0 and 2. Indices count from the batch's first vertex, not the
      // frame's: the batch's third quad has base 8 and gives 8, 9, 10, 8, 10, 11.
      for (int k : {0, 1, 2, 0, 2, 3}) _indices.push_back(base + k);
    }
  }

  static constexpr unsigned kBackgroundEvery = 6;
  SDL_Renderer* _renderer;
  const bool* _minimized;
  const bool* _focused;
  mutable unsigned _backgroundFrames = 0;
  const SDL_Rect* _viewport;
  std::string _name = "sdl";
  std::vector<Uploaded> _textures;
  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
};

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  bool minimized = false;
  bool focused = true;
  SDL_Rect viewport{0, 0, Screen::kDefaultWidth, Screen::kDefaultHeight};
  float pixelScaleX = 1, pixelScaleY = 1;  // output pixels per window point (high-density screens)
  bool mouseDown = false;
  SDL_FingerID finger = 0;
  bool fingerDown = false;

  // The order matters: the renderer destroys its textures while their SDL renderer still exists,
  // then the SDL renderer goes, then its window. The handles may be null when Open gave up
  // halfway.
  ~Impl() {
    renderer.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Works in output pixels, which can outnumber window points on high-density screens. The side
  // that is too long is cut and the result centred: for an aspect of 0.5, an output of 1000 by
  // 1000 gives a 500 by 1000 viewport at x 250.
  void Relayout() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(sdlRenderer, &ow, &oh);
    SDL_GetWindowSize(window, &ww, &wh);
    // With no output area the last viewport stays, and the division by oh below is never by zero.
    if (ow <= 0 || oh <= 0) return;
    pixelScaleX = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1;
    pixelScaleY = wh > 0 ? static_cast<float>(oh) / static_cast<float>(wh) : 1;
    const double aspect = static_cast<double>(Screen::kDefaultWidth) / Screen::kDefaultHeight;
    int vw = ow, vh = oh;
    if (static_cast<double>(ow) / oh > aspect) {
      vw = static_cast<int>(std::lround(oh * aspect));
    } else {
      vh = static_cast<int>(std::lround(ow / aspect));
    }
    viewport = {(ow - vw) / 2, (oh - vh) / 2, std::max(vw, 1), std::max(vh, 1)};
    Screen::SetSize(viewport.w, viewport.h);
  }

  // Window points to screen pixels of the drawn part, y up.
  Vec2 ToScreen(float x, float y) const {
    // With scale 2 and a viewport at (100, 0) of height 800, the point (80, 50) becomes px 60, py
    // 100 and the result (60, 700). Points in the bars are not clamped, so they can be negative or
    // beyond the viewport's size.
    const float px = x * pixelScaleX - static_cast<float>(viewport.x);
    const float py = y * pixelScaleY - static_cast<float>(viewport.y);
    return {px, static_cast<float>(viewport.h) - py};
  }
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Info("no display for a window (", SDL_GetError(), ")");
    return nullptr;
  }
  // From here on Impl's destructor undoes SDL_InitSubSystem and frees what was made, so the early
  // returns below need no cleanup of their own.
  auto impl = std::make_unique<Impl>();
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
  if (!impl->window) {
    Log::Info("cannot open a window (", SDL_GetError(), ")");
    return nullptr;
  }
  SDL_SetWindowMinimumSize(impl->window, 180, 320);
  // SDL reads this hint when a texture is created, so it has to be set before the first Upload; 1
  // asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
  if (!impl->sdlRenderer) impl->sdlRenderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (!impl->sdlRenderer) {
    Log::Error("cannot draw into the window (", SDL_GetError(), ")");
    return nullptr;
  }
  // These addresses stay valid when impl is moved into the Window, as only the pointer moves, not
  // the Impl.
  impl->renderer = std::make_unique<SdlRenderer>(impl->sdlRenderer, &impl->minimized, &impl->focused, &impl->viewport);
  impl->Relayout();
  Log::Info("window open, ", impl->viewport.w, "x", impl->viewport.h, " drawn by ", impl->renderer->name());
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs in order to delete it.
Window::~Window() = default;

Renderer& Window::renderer() { return *_impl->renderer; }
bool Window::minimized() const { return _impl->minimized; }
Rect Window::viewport() const {
  const SDL_Rect& v = _impl->viewport;
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.w), static_cast<float>(v.h)};
}

// Drains the whole queue even after SDL_QUIT, and returns false only if a quit was among the
// events.
bool Window::PollEvents(InputSystem& input) {
  Impl& w = *_impl;
  bool open = true;
  SDL_Event e;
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
          case SDL_WINDOWEVENT_SIZE_CHANGED: w.Relayout(); break;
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
        // A release whose press was not taken is ignored, so each mouse Up follows a Down.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !w.mouseDown) break;
        w.mouseDown = false;
        input.Push({PointerEvent::Kind::Up, w.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w.window, &ww, &wh);
        // Finger positions come as fractions of the window, so they are scaled to window points
        // first, as ToScreen expects.
        const Vec2 at = w.ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        if (e.type == SDL_FINGERDOWN) {
          if (w.fingerDown) break;  // a second finger makes no gesture
          w.fingerDown = true;
          w.finger = e.tfinger.fingerId;
          input.Push({PointerEvent::Kind::Down, at, 0});
        } else if (w.fingerDown && e.tfinger.fingerId == w.finger) {
          // Only the finger that began the gesture gets here, as the others carry another id. Its
          // release frees the slot for the next one.
          const bool up = e.type == SDL_FINGERUP;
          if (up) w.fingerDown = false;
          input.Push({up ? PointerEvent::Kind::Up : PointerEvent::Kind::Move, at, 0});
        }
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK: input.PushKey(Key::Back); break;
          case SDLK_UP: input.PushKey(Key::Up); break;
          case SDLK_DOWN: input.PushKey(Key::Down); break;
          case SDLK_LEFT: input.PushKey(Key::Left); break;
          case SDLK_RIGHT: input.PushKey(Key::Right); break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER: input.PushKey(Key::Enter); break;
          default: break;
        }
        break;
      default: break;
    }
  }
  return open;
}

}  // namespace engine
