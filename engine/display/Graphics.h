// Everything a program needs to show a world: its pictures (painted into one atlas when a
// renderer first needs them), the fonts, a window (or the null backend when headless), the
// render system, screenshots and frame benchmarks. The program makes one after creating
// its world and hands it the art to paint.
//
// Headless, frames are not presented, so none is built and no picture is painted; a
// screenshot or a frame benchmark draws (and paints the art first).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display/WindowGeometry.h"
#include "engine/render/FrameTimer.h"
#include "engine/render/Screen.h"

namespace engine {

class GlyphCache;
class NullRenderer;
class PictureBook;
class RenderSystem;
class Renderer;
class TextureAtlas;
class Window;
class World;

struct GraphicsOptions {
  bool headless = false;  // no window even when there is a display
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  // The window's size when it opens with nothing remembered (0: width x height, the size
  // headless drawing and screenshots use).
  int windowWidth = 0, windowHeight = 0;
  // Screenshots show the whole window of that size (0: width x height): the game in its
  // middle and the side art beside it.
  bool screenshotsAsWindow = false;
  // The pictures sprites name; none: sprites draw nothing (and say so once each).
  const PictureBook* art = nullptr;
  float pixelsPerUnit = 50;  // density of the painted art
  int atlasSize = 4096;
  // Paint only the pictures whose names start with these (all when empty): tests keep
  // their start short this way.
  std::vector<std::string_view> artOnly;
  // Opens the window as the plain preference store remembers it and keeps it remembered there.
  bool rememberWindow = false;
  // Full screen or windowed whatever is remembered (--fullscreen, --windowed).
  std::optional<bool> fullscreen;
};

class Graphics {
 public:
  Graphics(World& world, const GraphicsOptions& options = {});
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Whether a window is open (false: headless, presenting nothing).
  bool windowed() const { return _window != nullptr; }
  // Routes the window's events to the world's input system; false once the window was
  // closed. Headless it does nothing and returns true. Meant as the real-time driver's
  // before-frame hook. With rememberWindow, a changed geometry goes to the plain store.
  bool PollEvents();

  // Writes what the screen shows now as a PNG, drawn offscreen at the options' size.
  bool SaveScreenshot(const std::filesystem::path& path);
  // Runs frames of frameSeconds each, drawn on the processor at the options' size, and
  // times every whole frame (update and drawing).
  // around, when given, is called just before and just after each frame's step (false,
  // then true), inside the timing: a benchmark counts what the frame itself allocates.
  FrameTimer BenchFrames(int frames, float frameSeconds = 1.0f / 60.0f,
                         const std::function<void(bool after)>& around = {});

  RenderSystem& renderSystem() { return *_system; }
  // The atlas with the art painted (painted now if it was not yet).
  TextureAtlas& art();
  // Whether the art has been painted yet.
  bool artPainted() const { return _art != nullptr; }
  GlyphCache& text() { return *_text; }
  Window* window() { return _window.get(); }

 private:
  World* _world;
  GraphicsOptions _options;
  std::unique_ptr<TextureAtlas> _art;
  std::unique_ptr<GlyphCache> _text;
  std::unique_ptr<Window> _window;
  std::unique_ptr<NullRenderer> _null;
  std::unique_ptr<RenderSystem> _system;
  WindowGeometry _remembered;
};

}  // namespace engine
