/*
 * Turns anchors, pivot, position and size delta into a rectangle and a local position. The setters
 * just store values; rect() and the world queries reflect them after Layout has run with the
 * parent's rectangle, so parents must be laid out before children.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICanvas.h"

namespace engine {

Vec2 RectTransform::offsetMin() const {
  return {_anchoredPosition.x - _sizeDelta.x * _pivot.x, _anchoredPosition.y - _sizeDelta.y * _pivot.y};
}

Vec2 RectTransform::offsetMax() const {
  return {_anchoredPosition.x + _sizeDelta.x * (1 - _pivot.x), _anchoredPosition.y + _sizeDelta.y * (1 - _pivot.y)};
}

void RectTransform::SetOffsets(Vec2 lo, Vec2 hi) {
  // The size must be set first, since the position is derived from it. The result depends on the
  // current pivot, so a later SetPivot shifts the edges.
  _sizeDelta = hi - lo;
  _anchoredPosition = {lo.x + _sizeDelta.x * _pivot.x, lo.y + _sizeDelta.y * _pivot.y};
}

void RectTransform::SetPlaced(Vec2 anchor, Vec2 anchoredPosition, Vec2 size) {
  _anchorMin = _anchorMax = anchor;
  _anchoredPosition = anchoredPosition;
  _sizeDelta = size;
}

void RectTransform::SetStretch() {
  _anchorMin = {0, 0};
  _anchorMax = {1, 1};
  _anchoredPosition = {};
  _sizeDelta = {};
}

void RectTransform::Layout(const Rect& parent) {
  const Vec2 refMin{parent.x + parent.width * _anchorMin.x, parent.y + parent.height * _anchorMin.y};
  const Vec2 refMax{parent.x + parent.width * _anchorMax.x, parent.y + parent.height * _anchorMax.y};
  // In a parent 400 wide starting at -200, anchors 0 to 1 and a size delta of -20 give a width of
  // 380. With a centred pivot and no offset the object sits at 0 and its rectangle starts at -190.
  const Vec2 size = refMax - refMin + _sizeDelta;
  const Vec2 pivotAt{refMin.x + (refMax.x - refMin.x) * _pivot.x + _anchoredPosition.x,
                     refMin.y + (refMax.y - refMin.y) * _pivot.y + _anchoredPosition.y};
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  Transform& t = transform();
  // Keeps the object's own z, as layout decides x and y alone.
  t.SetLocalPosition({pivotAt.x, pivotAt.y, t.localPosition().z});
}

void RectTransform::WorldCorners(Vec2 (&corners)[4]) const {
  const Transform& t = transform();
  corners[0] = t.TransformPoint({_rect.x, _rect.y, 0}).xy();
  corners[1] = t.TransformPoint({_rect.xMax(), _rect.y, 0}).xy();
  corners[2] = t.TransformPoint({_rect.xMax(), _rect.yMax(), 0}).xy();
  corners[3] = t.TransformPoint({_rect.x, _rect.yMax(), 0}).xy();
}

Rect RectTransform::WorldRect() const {
  Vec2 c[4];
  WorldCorners(c);
  // Both diagonals are needed: when a square is turned by 45 degrees, one diagonal alone spans a
  // box with no width or height.
  return Rect::FromCorners(c[0], c[2]).Union(Rect::FromCorners(c[1], c[3]));
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const UICanvas* canvas = UICanvas::Of(gameObject());
  // Without a canvas, screen pixels are taken as world units.
  const Vec2 world = canvas ? canvas->ScreenToCanvas(screen) : screen;
  return transform().InverseTransformPoint(Vec3(world, 0)).xy();
}

}  // namespace engine
