// Places its children in a row, a column or a grid inside its own rectangle, with padding
// and spacing, from its top-left corner (or centred along the cross axis). Children keep
// their own size unless the group is told to stretch them across. Inactive children and
// those marked ignoreLayout (a LayoutIgnore component) take no place.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class GameObject;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public ILayoutGroupController, public ILayoutElement {
 public:
  enum class Kind { Horizontal, Vertical, Grid };
  enum class CrossAlignment { Start, Center, End };

  explicit LayoutGroup(Kind kind = Kind::Vertical) : _kind(kind) {}

  Kind kind() const { return _kind; }
  void SetPadding(Padding padding) { _padding = padding; }
  void SetSpacing(float spacing) { _spacing = {spacing, spacing}; }
  void SetSpacing(Vec2 spacing) { _spacing = spacing; }
  // Rows and columns line their children up on the cross axis this way.
  void SetCrossAlignment(CrossAlignment a) { _cross = a; }
  // Rows and columns: stretch every child across the cross axis.
  void SetStretchCross(bool stretch) { _stretchCross = stretch; }
  // Grids: the size of a cell, and how many columns (0: as many as fit).
  void SetCellSize(Vec2 size) { _cell = size; }
  void SetColumns(int columns) { _columns = columns; }

  void ArrangeChildren(RectTransform& self) override;
  // The size that holds every child with the padding.
  Vec2 PreferredSize() const override;

 private:
  int Columns(float width) const;
  Kind _kind;
  Padding _padding;
  Vec2 _spacing;
  CrossAlignment _cross = CrossAlignment::Start;
  bool _stretchCross = false;
  Vec2 _cell{100, 100};
  int _columns = 0;
};

// Marks a child that its parent's layout group leaves where it is.
class LayoutIgnore : public Component {};

}  // namespace engine
