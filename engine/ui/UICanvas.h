// The root of an interface drawn over the world in screen space. Its units are pixels of a
// reference screen 1080 wide (the canvas's width always matches the screen's, its height
// follows the screen's shape); its middle is the middle of the screen. Its children's
// rectangles (RectTransform) are laid out against the whole screen before each drawing
// and each pointer event. A canvas inside another (a dialog on its module's canvas) keeps
// the outer one's mapping but brings its own sorting order: canvases are drawn, and hit
// by the pointer, in sorting order, then in the order they were enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/render/IDrawScope.h"
#include "engine/render/OrthoProjection.h"

namespace engine {

class GameObject;
class World;

class UICanvas : public Component, public IDrawScope {
 public:
  static constexpr float kReferenceWidth = 1080;

  // The canvas's rectangle in its own space (centred on its origin).
  Rect rect() const;
  // The mapping of this canvas's world coordinates to screen pixels.
  OrthoProjection projection() const;
  Vec2 ScreenToCanvas(Vec2 screen) const { return projection().ScreenToWorld(screen); }
  Vec2 CanvasToScreen(Vec2 canvas) const { return projection().WorldToScreen(canvas); }
  // Canvas units per screen pixel.
  float unitsPerPixel() const;

  // Spanning the output: at least leastHeight units high (the largest its units get), and,
  // when fitWidgets, high and wide enough for every widget its dialogs place at a point
  // (their panels) with a margin; never smaller than on the game's screen. Its rectangle
  // leaves the window's bottom floor units of the game's screen (a banner ad's band) to
  // what is under it. 0: a canvas over the game's screen alone.
  void SpanOutput(float leastHeight, bool fitWidgets = true, float floor = 0) {
    _spanHeight = leastHeight;
    _spanFits = fitWidgets;
    _spanFloor = floor;
  }
  // Whether the canvas covers more than the game's screen now.
  bool spans() const;

  int sortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // The order this canvas is drawn and hit in: its own sorting order, or, for a canvas
  // inside another, the larger of the two.
  int rank() const;
  // The focus group the keys treat as one layer: canvases of one group share the focus
  // (the main screen and the offers beside it); by default the canvas's rank.
  int focusRank() const { return _focusGroup ? _focusGroup : rank(); }
  void SetFocusGroup(int group) { _focusGroup = group; }
  // The outermost canvas this one sits in (itself when it is a root canvas).
  const UICanvas& root() const;

  // Lays out every rectangle under the canvas, parents before children.
  void Layout();
  // The canvas an object is drawn on (its nearest ancestor's, or its own), or null: none,
  // or one on its object or above it is switched off, which hides all it holds.
  static UICanvas* Of(const GameObject& object);
  // Enabled, and inside no switched-off canvas: what it holds is drawn and hit.
  bool shown() const;
  // The shown canvases of a world, in the order they were enabled; visits them without
  // making a list.
  template <typename Visit>
  static void ForEachEnabled(const World& world, Visit visit) {
    for (UICanvas* c : Registry())
      if (&c->world() == &world && c->shown()) visit(*c);
  }

  void EnterDrawScope(DrawScope& scope) override;
  bool hidesWhenSwitchedOff() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<UICanvas*>& Registry();
  // Screen pixels per canvas unit, the canvas's own choice when it spans.
  float PixelsPerUnit() const;
  // The pixels of the window's bottom a span leaves free.
  float FloorPixels() const;
  void MeasureSpan() const;

  int _sortingOrder = 0;
  float _spanHeight = 0;
  bool _spanFits = true;
  float _spanFloor = 0;
  mutable float _spanPixels = 0;  // the pixels per unit the last layout chose for a span (0: none yet)
  int _focusGroup = 0;  // 0: the rank
};

}  // namespace engine
