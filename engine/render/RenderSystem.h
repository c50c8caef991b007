// Draws a world at FramePhase::Render of every frame: collects the visible sprites and texts,
// orders them by sorting layer, order in layer and hierarchy order, turns them into quads
// through the main camera and hands the frame to the backend. Components that implement
// IDrawScope (the interface's canvases, groups and masks) change how their subtree is
// drawn: over the world through their own screen mapping, faded, or clipped.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/render/DrawFrame.h"
#include "engine/render/IDrawScope.h"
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
  // Or the atlas is asked for when the first frame is built, so that a world whose frames
  // are never drawn paints no art.
  void SetArtSource(std::function<const TextureAtlas*()> source) { _artSource = std::move(source); }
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
    bool overlay;  // on an interface canvas: drawn over the world
    int rank;      // the overlay's rank
    int layer;
    int order;
    std::size_t sequence;
    const Drawable* drawable;
    std::size_t projection;  // index into _projections
    float alpha;  // the widget groups' alpha above it
    bool clipped;
    Rect clip;  // screen pixels, y down
    bool beyond;  // drawn past the viewport's edges (DrawScope::beyond)
  };
  struct Context {
    DrawScope scope;
    std::size_t projection = 0;
  };
  void Collect(const GameObject& object, Context context);
  void AddSprite(const SpriteRenderer& sprite, const Item& item, DrawFrame& frame);
  void AddText(const TextRenderer& text, const Item& item, DrawFrame& frame);
  void MakeScaledSizes(const TextRenderer& text, float wanted);
  static void Emit(DrawFrame& frame, int texture, DrawVertex (&quad)[4], bool opaque, const Item& item);
  static void EmitTriangle(DrawFrame& frame, int texture, const DrawVertex (&triangle)[3], const Item& item);
  Rect ScreenClip(const Context& context) const;
  void RenderPhase();

  World* _world;
  Renderer* _renderer;
  const TextureAtlas* _art = nullptr;
  std::function<const TextureAtlas*()> _artSource;
  TextLayout* _text = nullptr;
  Subscription _phase;
  DrawFrame _frame;
  RenderStats _stats;
  std::vector<OrthoProjection> _projections;  // 0: the main camera's, then one per canvas
  std::vector<Item> _items;
  std::vector<const Drawable*> _pending;
  std::set<std::string, std::less<>> _missing;
};

}  // namespace engine
