/*
 * Ties a window, the render system and the art atlas to one world, and falls back to the null
 * renderer when no window opens. The constructor settles the screen size and picks the renderer;
 * after that PollEvents runs each frame and carries state between Window, WindowControl and the
 * preference store. The atlas is painted by the first call to art(), whether that comes from the
 * render system, a screenshot or a benchmark.
 */
#include "engine/display/Graphics.h"

#include <chrono>

#include "engine/art/PictureBook.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/display/Window.h"
#include "engine/display/WindowControl.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlainPreferenceStore.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

Graphics::Graphics(World& world, const GraphicsOptions& options)
    : _world(&world),
      _options(options),
      _text(std::make_unique<GlyphCache>()),
      _null(std::make_unique<NullRenderer>(NullRenderer::Frames::Skipped)) {
  if (!options.headless) {
    WindowOptions window{"Bistro", options.windowWidth > 0 ? options.windowWidth : options.width,
                         options.windowHeight > 0 ? options.windowHeight : options.height, true, true, std::nullopt};
    std::optional<WindowGeometry> stored;
    // The override below changes only window.geometry; stored keeps what was read, so the two can
    // differ when PollEvents first compares them.
    if (options.rememberWindow) window.geometry = stored = WindowGeometry::Load(PlainPreferenceStore::Shared());
    if (options.fullscreen && window.geometry) window.geometry->fullscreen = *options.fullscreen;
    _window = Window::Open(window);
    // Nothing remembered: the window opens centred, then takes the state asked for.
    if (_window && options.fullscreen && !window.geometry) _window->SetFullscreen(*options.fullscreen);
    // What the store holds, so a first difference (an option's choice, say) is written.
    _remembered = stored.value_or(WindowGeometry{});
    if (_window) WindowControl::Of(world).Follow(true, _window->fullscreen());
  }
  // An open window has already set Screen from its own layout. This also covers a window that was
  // wanted but could not be opened.
  if (!_window) Screen::SetSize(options.width, options.height);
  // Headless, the pictures are of the window: the bars beside the game are laid out for it.
  if (!_window)
    Screen::SetOutput(options.screenshotsAsWindow ? options.windowWidth : 0,
                      options.screenshotsAsWindow ? options.windowHeight : 0);
  _system = std::make_unique<RenderSystem>(world, _window ? _window->renderer() : static_cast<Renderer&>(*_null));
  _system->SetArtSource([this] { return &art(); });
  _system->SetTextLayout(_text.get());
}

// The world must still be alive here. Members then go in reverse order of declaration, so the
// render system is gone before the renderer, fonts and atlas it was given.
Graphics::~Graphics() {
  if (_window) WindowControl::Of(*_world).Follow(false, false);
}

TextureAtlas& Graphics::art() {
  if (_art) return *_art;
  const auto start = std::chrono::steady_clock::now();
  _art = std::make_unique<TextureAtlas>(_options.atlasSize, _options.atlasSize);
  // The book is read here and not in the constructor, so it has to live until the first call.
  // Without one the atlas stays empty.
  if (_options.art) _options.art->PaintInto(*_art, _options.pixelsPerUnit, _options.artOnly);
  Log::Info("art: ", _art->size(), " pictures in ",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), " ms");
  return *_art;
}

bool Graphics::PollEvents() {
  if (!_window) return true;
  const bool open = _window->PollEvents(InputSystem::Of(*_world));
  WindowControl& control = WindowControl::Of(*_world);
  // Requests are taken after the events and before Follow, so a switch made by key or by request
  // is reported in the same frame. Follow gets the window's real state, which is the old one if
  // the switch failed.
  if (const std::optional<bool> wanted = control.TakeRequest()) _window->SetFullscreen(*wanted);
  control.Follow(true, _window->fullscreen());
  if (_options.rememberWindow && _window->geometry() != _remembered) {
    _remembered = _window->geometry();
    _remembered.Save(PlainPreferenceStore::Shared());
  }
  return open;
}

bool Graphics::SaveScreenshot(const std::filesystem::path& path) {
  Screenshot::Output output;
  if (_options.screenshotsAsWindow) output = {_options.windowWidth, _options.windowHeight};
  return Screenshot::Save(*_world, &art(), _text.get(), _options.width, _options.height, path, output);
}

FrameTimer Graphics::BenchFrames(int frames, float frameSeconds, const std::function<void(bool after)>& around) {
  art();  // painted before the clock starts
  const int savedWidth = Screen::width(), savedHeight = Screen::height();
  Screen::SetSize(_options.width, _options.height);
  SoftwareRenderer software(_options.width, _options.height);
  Renderer& previous = _window ? _window->renderer() : static_cast<Renderer&>(*_null);
  // The software renderer lives on this stack frame, so the previous one must be put back before
  // returning.
  _system->SetRenderer(software);
  FrameTimer timer;
  for (int i = 0; i < frames; ++i) {
    timer.Begin();
    if (around) around(false);
    _world->Step(frameSeconds);
    if (around) around(true);
    timer.End(_system->stats().drawCalls);
  }
  _system->SetRenderer(previous);
  Screen::SetSize(savedWidth, savedHeight);
  return timer;
}

}  // namespace engine
