/*
 * Keeps a small pool of row objects and moves them to the indices in view. The scroll view's
 * change event and a changed view length both lead to Fill, which frees rows out of range, reuses
 * or makes rows for the missing indices through Place, and hides the leftovers. A row index of -1
 * marks a free row.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingList::Setup(ScrollRect& scroll, float extent, float spacing, MakeRow make, BindRow bind) {
  _scroll = &scroll;
  // A minimum extent of 1 keeps the row step above zero, which Fill divides by.
  _extent = std::max(1.0f, extent);
  _spacing = std::max(0.0f, spacing);
  _make = std::move(make);
  _bind = std::move(bind);
  _moved = scroll.OnValueChanged().Subscribe([this](float) { Fill(false); });
  // Applies a count that was set before Setup, when there was no content to size.
  SetCount(_count);
}

RectTransform* RecyclingList::Content() const {
  ScrollRect* s = _scroll.get();
  return s ? s->content() : nullptr;
}

// The subscribed handler captures this, so it is dropped with the component.
void RecyclingList::OnDestroy() { _moved = {}; }

void RecyclingList::Update() {
  // A view laid out at another size (the first layout, a turned screen) needs other rows.
  if (ScrollRect* s = _scroll.get(); s && s->viewLength() != _viewLength) Fill(false);
}

void RecyclingList::SetCount(int count) {
  _count = std::max(0, count);
  if (RectTransform* content = Content()) {
    // The last row has no gap after it: 5 rows of 100 with spacing 10 take 540. An empty list gets
    // 0 instead of a negative length.
    const float length = static_cast<float>(_count) * (_extent + _spacing) - (_count > 0 ? _spacing : 0);
    const bool vertical = _scroll->axis() == ScrollRect::Axis::Vertical;
    content->SetSizeDelta(vertical ? Vec2{0, length} : Vec2{length, 0});
  }
  Fill(true);
}

void RecyclingList::Refresh() { Fill(true); }

void RecyclingList::ScrollTo(int index) {
  // SetPosition clamps again, so rows near the end stop with the content's end at the view's end.
  // The move raises the change event, which refills the rows.
  if (ScrollRect* s = _scroll.get()) s->SetPosition(static_cast<float>(std::clamp(index, 0, _count)) * (_extent + _spacing));
}

GameObject* RecyclingList::RowAt(int index) const {
  for (const Row& r : _rows)
    if (r.index == index) return r.object.get();
  return nullptr;
}

void RecyclingList::Place(Row& row, int index) {
  row.index = index;
  GameObject* object = row.object.get();
  if (!object) return;
  auto* rect = object->GetComponent<RectTransform>();
  const float at = static_cast<float>(index) * (_extent + _spacing);
  if (_scroll->axis() == ScrollRect::Axis::Vertical) {
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, _extent});
    // Rows run downward from the content's top edge, so y is negative.
    rect->SetAnchoredPosition({0, -at});
  } else {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({_extent, 0});
    rect->SetAnchoredPosition({at, 0});
  }
  object->SetActive(true);
  // Binding comes last, when the row is placed and active.
  if (_bind) _bind(*object, index);
}

void RecyclingList::Fill(bool rebindAll) {
  ScrollRect* scroll = _scroll.get();
  RectTransform* content = Content();
  if (!scroll || !content) return;
  const float step = _extent + _spacing;
  // Remembered here so that Update doesn't refill until the length changes again.
  _viewLength = scroll->viewLength();
  const float view = std::max(_viewLength, _extent);
  const int first = std::clamp(static_cast<int>(std::floor(scroll->position() / step)), 0, std::max(0, _count - 1));
  // The extra row covers a view that starts partway through one. With a step of 110, a view of 500
  // and position 250, first is 2 and wanted is 5 + 1, so rows 2 to 7 are shown. An empty list
  // wants 0.
  const int wanted = std::min(_count - first, static_cast<int>(std::ceil(view / step)) + 1);
  const int last = first + wanted;  // one past
  // Rows whose object was destroyed go first; otherwise one could still hold an index in range and
  // leave a gap.
  std::erase_if(_rows, [](const Row& r) { return !r.object; });
  // Rows still in range stay; the others are free for the indices that came into view.
  for (Row& r : _rows)
    if (r.index < first || r.index >= last) r.index = -1;
  for (int i = first; i < last; ++i) {
    auto held = std::find_if(_rows.begin(), _rows.end(), [&](const Row& r) { return r.index == i; });
    if (held != _rows.end()) {
      // A row that stays in range is already placed and bound, so plain scrolling leaves it alone.
      if (rebindAll) Place(*held, i);
      continue;
    }
    auto free = std::find_if(_rows.begin(), _rows.end(), [](const Row& r) { return r.index == -1; });
    if (free == _rows.end()) {
      GameObject& object = content->gameObject().AddChild("Row");
      object.AddComponent<RectTransform>();
      if (_make) _make(object);
      ++_made;
      _rows.push_back({&object, -1});
      // push_back may move the vector's storage, so the iterator is taken afresh.
      free = std::prev(_rows.end());
    }
    Place(*free, i);
  }
  for (Row& r : _rows)
    if (r.index == -1)
      if (GameObject* o = r.object.get()) o->SetActive(false);
}

}  // namespace engine
