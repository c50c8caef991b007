#include "engine/ui/UICanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILayout.h"

namespace engine {

std::vector<UICanvas*>& UICanvas::Registry() {
  static std::vector<UICanvas*> canvases;
  return canvases;
}

void UICanvas::OnEnable() {
  Registry().push_back(this);
  UIEventSystem::Of(world());  // the interface sees the pointer from now on
}

void UICanvas::OnDisable() { std::erase(Registry(), this); }

namespace {

// Canvas units kept free between a spanning canvas's placed widgets (their shadows and
// badges included) and the window's edges.
constexpr float kSpanMargin = 8;

float ScreenPixelsPerUnit() { return static_cast<float>(std::max(1, Screen::width())) / UICanvas::kReferenceWidth; }

}  // namespace

bool UICanvas::spans() const {
  const UICanvas& outer = root();
  return outer._spanHeight > 0 && Screen::outputWidth() > Screen::width();
}

float UICanvas::PixelsPerUnit() const {
  if (!spans()) return ScreenPixelsPerUnit();
  const UICanvas& outer = root();
  // A span sized by nothing but the window needs no layout first; one sized by its
  // widgets keeps what its last layout measured (measured now before any).
  if (!outer._spanFits || outer._spanPixels <= 0) outer.MeasureSpan();
  return outer._spanPixels;
}

float UICanvas::FloorPixels() const { return root()._spanFloor * ScreenPixelsPerUnit(); }

// The span's scale: the window's height over the units it must hold, no larger than its
// width allows, no smaller than the game screen's.
void UICanvas::MeasureSpan() const {
  const Vec2 least = _spanFits ? UILayout::LeastSize(gameObject()) + Vec2{2 * kSpanMargin, 2 * kSpanMargin} : Vec2{};
  const float ow = static_cast<float>(Screen::outputWidth());
  const float oh = static_cast<float>(Screen::outputHeight()) - FloorPixels();
  const float p = std::min(oh / std::max(least.y, _spanHeight), ow / std::max(least.x, 1.0f));
  _spanPixels = std::max(p, ScreenPixelsPerUnit());
}

Rect UICanvas::rect() const {
  if (spans()) {
    const float p = PixelsPerUnit();
    const float w = static_cast<float>(Screen::outputWidth()) / p;
    const float h = (static_cast<float>(Screen::outputHeight()) - FloorPixels()) / p;
    return {-w / 2, -h / 2, w, h};
  }
  const float w = kReferenceWidth;
  const float h = w * static_cast<float>(Screen::height()) / static_cast<float>(Screen::width());
  return {-w / 2, -h / 2, w, h};
}

OrthoProjection UICanvas::projection() const {
  const UICanvas& outer = root();
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  if (spans()) {  // the canvas's middle raised by half the floor it leaves
    const float p = PixelsPerUnit();
    return {outer.transform().position().xy() - Vec2{0, FloorPixels() / (2 * p)}, sh / (2 * p), sw, sh};
  }
  return OrthoProjection::FitWidth(outer.transform().position().xy(), kReferenceWidth, sw, sh);
}

float UICanvas::unitsPerPixel() const {
  if (!spans()) return kReferenceWidth / static_cast<float>(std::max(1, Screen::width()));
  return 1 / PixelsPerUnit();
}

const UICanvas& UICanvas::root() const {
  const UICanvas* found = this;
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<UICanvas>(); c && c->isActiveAndEnabled()) found = c;
  return *found;
}

int UICanvas::rank() const {
  int r = _sortingOrder;
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<UICanvas>(); c && c->isActiveAndEnabled()) r = std::max(r, c->_sortingOrder);
  return r;
}

void UICanvas::Layout() {
  if (&root() != this) return;  // laid out with the canvas it sits in
  if (spans()) MeasureSpan();
  UILayout::Canvas(*this);
}

void UICanvas::EnterDrawScope(DrawScope& scope) {
  scope.rank = std::max(scope.rank, _sortingOrder);
  if (scope.overlay) return;  // inside another canvas: its mapping and layout hold
  Layout();
  scope.overlay = true;
  if (spans()) scope.beyond = true;  // over the bars beside the game too
  scope.projection = projection();
  scope.projectionChanged = true;
}

UICanvas* UICanvas::Of(const GameObject& object) {
  UICanvas* nearest = nullptr;
  for (const GameObject* o = &object; o; o = o->parent())
    if (auto* c = o->GetComponent<UICanvas>()) {
      if (!c->enabled()) return nullptr;
      if (!nearest && c->isActiveAndEnabled()) nearest = c;
    }
  return nearest;
}

bool UICanvas::shown() const { return isActiveAndEnabled() && Of(gameObject()) == this; }

}  // namespace engine
