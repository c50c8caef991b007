// Draws a world at FramePhase::Render of every frame: collects the visible sprites and texts,
// orders them by sorting layer, order in layer and hierarchy order, turns them into quads
// through the main camera and hands the frame to the backend.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/OrthoProjection.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Drawable;
class GameObject;
class Renderer;
class SpriteRenderer;
class TextLayout;
class TextRenderer;
class TextureAtlas;
class World;

class RenderSystem {
 public:
  RenderSystem(World& world, Renderer& renderer);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Sprites are looked up by name in this atlas; texts are laid out by this font system.
  void SetArt(const TextureAtlas* atlas) { _art = atlas; }
  void SetTextLayout(TextLayout* text) { _text = text; }
  void SetRenderer(Renderer& renderer) { _renderer = &renderer; }

  // Builds the frame the world shows now (called by the render phase; tests call it too).
  void BuildFrame(DrawFrame& frame);
  // Builds and draws one frame now, outside the loop (for a screenshot).
  void DrawNow();
  const RenderStats& stats() const { return _stats; }
  const DrawFrame& lastFrame() const { return _frame; }

 private:
  struct Item {
    int layer;
    int order;
    std::size_t sequence;
    const Drawable* drawable;
  };
  void Collect(const GameObject& object);
  void AddSprite(const SpriteRenderer& sprite, DrawFrame& frame);
  void AddText(const TextRenderer& text, DrawFrame& frame);
  void RenderPhase();

  World* _world;
  Renderer* _renderer;
  const TextureAtlas* _art = nullptr;
  TextLayout* _text = nullptr;
  Subscription _phase;
  DrawFrame _frame;
  RenderStats _stats;
  OrthoProjection _projection;
  std::vector<Item> _items;
  std::set<std::string, std::less<>> _missing;
};

}  // namespace engine
