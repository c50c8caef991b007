#include "engine/display/Graphics.h"

#include <chrono>

#include "engine/art/PictureBook.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/display/Window.h"
#include "engine/input/InputSystem.h"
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
  if (!options.headless) _window = Window::Open({"Bistro", options.width, options.height, true, true});
  if (!_window) Screen::SetSize(options.width, options.height);
  _system = std::make_unique<RenderSystem>(world, _window ? _window->renderer() : static_cast<Renderer&>(*_null));
  _system->SetArtSource([this] { return &art(); });
  _system->SetTextLayout(_text.get());
}

Graphics::~Graphics() = default;

TextureAtlas& Graphics::art() {
  if (_art) return *_art;
  const auto start = std::chrono::steady_clock::now();
  _art = std::make_unique<TextureAtlas>(_options.atlasSize, _options.atlasSize);
  if (_options.art) _options.art->PaintInto(*_art, _options.pixelsPerUnit, _options.artOnly);
  Log::Info("art: ", _art->size(), " pictures in ",
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(), " ms");
  return *_art;
}

bool Graphics::PollEvents() { return _window ? _window->PollEvents(InputSystem::Of(*_world)) : true; }

bool Graphics::SaveScreenshot(const std::filesystem::path& path) {
  return Screenshot::Save(*_world, &art(), _text.get(), _options.width, _options.height, path);
}

FrameTimer Graphics::BenchFrames(int frames, float frameSeconds, const std::function<void(bool after)>& around) {
  art();  // painted before the clock starts
  const int savedWidth = Screen::width(), savedHeight = Screen::height();
  Screen::SetSize(_options.width, _options.height);
  SoftwareRenderer software(_options.width, _options.height);
  Renderer& previous = _window ? _window->renderer() : static_cast<Renderer&>(*_null);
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
