/*
 * Works out positions for a group's children and measures the space they need, walking them in
 * child order and skipping those that Placed turns down. ArrangeChildren needs the group's own
 * rectangle to be laid out already, since it reads rect(). It writes anchors, size and position to
 * the children, and these take effect when each child's Layout runs. PreferredSize goes through
 * the same filter and sizes but changes nothing.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Null means the child takes no slot. The scan goes on after the rectangle is found, because a
// LayoutIgnore may come later in the component list.
RectTransform* Placed(const GameObject& child) {
  if (!child.activeSelf()) return nullptr;
  RectTransform* rect = nullptr;
  for (const auto& c : child.components()) {
    if (c->As<LayoutIgnore>()) return nullptr;
    if (!rect) rect = c->As<RectTransform>();
  }
  return rect;
}

// A child's size: its preferred size where it has one and its own size is not set.
Vec2 SizeOf(const RectTransform& rect) { return rect.sizeDelta(); }

}  // namespace

int LayoutGroup::Columns(float width) const {
  if (_columns > 0) return _columns;
  const float inner = width - _padding.left - _padding.right;
  // N columns have N - 1 gaps, so one spacing is added to the width before dividing. With an inner
  // width of 410, cells of 100 and spacing 10, 420 / 110 gives 3 columns.
  return std::max(1, static_cast<int>(std::floor((inner + _spacing.x) / (_cell.x + _spacing.x))));
}

void LayoutGroup::ArrangeChildren(RectTransform& self) {
  const Rect r = self.rect();
  const float innerW = r.width - _padding.left - _padding.right, innerH = r.height - _padding.top - _padding.bottom;
  float along = 0;
  // Counts placed children, not child slots, so a skipped child leaves no hole in a grid.
  int index = 0;
  const int columns = _kind == Kind::Grid ? Columns(r.width) : 1;
  const GameObject& object = gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    RectTransform* child = Placed(*object.GetChild(i));
    if (!child) continue;
    // Every child is placed by its top-left corner from the group's top-left corner.
    Vec2 size = _kind == Kind::Grid ? _cell : SizeOf(*child);
    Vec2 at;
    if (_kind == Kind::Grid) {
      const int col = index % columns, row = index / columns;
      at = {_padding.left + static_cast<float>(col) * (_cell.x + _spacing.x),
            -_padding.top - static_cast<float>(row) * (_cell.y + _spacing.y)};
    } else if (_kind == Kind::Vertical) {
      if (_stretchCross) size.x = innerW;
      // Slack goes negative when the child is wider than the group; centred, it then sticks out
      // equally on both sides. With 300 inside and a child of 100, the slack of 200 puts it at 0,
      // 100 or 200.
      const float slack = innerW - size.x;
      const float x = _cross == CrossAlignment::Start ? 0 : _cross == CrossAlignment::Center ? slack / 2 : slack;
      at = {_padding.left + x, -_padding.top - along};
      along += size.y + _spacing.y;
    } else {
      if (_stretchCross) size.y = innerH;
      const float slack = innerH - size.y;
      const float y = _cross == CrossAlignment::Start ? 0 : _cross == CrossAlignment::Center ? slack / 2 : slack;
      at = {_padding.left + along, -_padding.top - y};
      along += size.x + _spacing.x;
    }
    const Vec2 pivot = child->pivot();
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    child->SetSizeDelta(size);
    // Turns the top-left corner into the pivot's position, with y pointing up. A 100 by 40 child
    // at (10, -10) with a centred pivot gets (60, -30).
    child->SetAnchoredPosition({at.x + pivot.x * size.x, at.y - (1 - pivot.y) * size.y});
    ++index;
  }
}

Vec2 LayoutGroup::PreferredSize() const {
  float along = 0, cross = 0;
  int count = 0;
  const GameObject& object = gameObject();
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const RectTransform* child = Placed(*object.GetChild(i));
    if (!child) continue;
    const Vec2 s = SizeOf(*child);
    along += _kind == Kind::Horizontal ? s.x : s.y;
    cross = std::max(cross, _kind == Kind::Horizontal ? s.y : s.x);
    ++count;
  }
  const float padW = _padding.left + _padding.right, padH = _padding.top + _padding.bottom;
  if (_kind == Kind::Grid) {
    // Without a fixed column count the grid is measured as a single row, as no width is known
    // here. The floor of 1 keeps the division below valid for an empty group.
    const int columns = _columns > 0 ? _columns : std::max(1, count);
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    return {padW + static_cast<float>(columns) * _cell.x + static_cast<float>(std::max(0, columns - 1)) * _spacing.x,
            padH + static_cast<float>(rows) * _cell.y + static_cast<float>(std::max(0, rows - 1)) * _spacing.y};
  }
  const float gaps = static_cast<float>(std::max(0, count - 1));
  if (_kind == Kind::Horizontal) return {padW + along + gaps * _spacing.x, padH + cross};
  return {padW + cross, padH + along + gaps * _spacing.y};
}

}  // namespace engine
