#include "engine/ui/FocusNavigator.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetGroup.h"

namespace engine {
namespace {

const Color kFrameColor{1.0f, 0.78f, 0.15f, 1};
// A dark line each side of the bright one, so the frame reads on light and dark alike
// (an orange button, a cream panel, a sand wall).
const Color kEdgeColor{0.1f, 0.05f, 0.02f, 0.92f};
constexpr float kEdgeShare = 0.1f;  // how far each edge stands off the bright line, per border

// Fits one of the frame's dark edges to the frame's style: the outline moved out ("Outer")
// or in by a share of the border.
void PlaceEdge(GameObject& edge, float border) {
  const float grow = (edge.name() == "Outer" ? 1 : -1) * border * kEdgeShare;
  if (auto* rect = edge.GetComponent<RectTransform>()) rect->SetOffsets({-grow, -grow}, {grow, grow});
  if (auto* image = edge.GetComponent<UIImage>()) image->SetSliced(border);
}

void AddEdge(GameObject& frame, const char* name, float border) {
  GameObject& edge = frame.AddChild(name);
  edge.AddComponent<RectTransform>().SetStretch();
  auto& image = edge.AddComponent<UIImage>("UI/Frame");
  image.SetColor(kEdgeColor);
  image.SetRaycastTarget(false);
  image.SetSortingLayerID(SortingLayers::kOverlay);
  image.SetSortingOrder(-1);  // under the bright line
  PlaceEdge(edge, border);
}

int RankOf(const Selectable& s) {
  const UICanvas* c = UICanvas::Of(s.gameObject());
  return c ? c->focusRank() : std::numeric_limits<int>::min();
}

// Reading order: rows of this height from the top, each from the left.
constexpr float kRowHeight = 60;

Vec2 CenterOf(const Selectable& s) {
  const auto* r = s.gameObject().GetComponent<RectTransform>();
  return r ? r->WorldCenter() : s.transform().position().xy();
}

Vec2 Direction(Key key) {
  switch (key) {
    case Key::Up: return {0, 1};
    case Key::Down: return {0, -1};
    case Key::Left: return {-1, 0};
    case Key::Right: return {1, 0};
    default: return {};
  }
}

}  // namespace

bool FocusNavigator::Reachable(const Selectable& s) const {
  // Only a button switched off stays in reach: a slider switched off shows a figure.
  const bool usable = s.IsInteractable() || (_disabledFocusable && dynamic_cast<const Button*>(&s) &&
                                              s.isActiveAndEnabled() && WidgetGroup::InteractableOf(s.gameObject()));
  return usable && WidgetGroup::AlphaOf(s.gameObject()) > 0 && WidgetGroup::BlocksRaycastsOf(s.gameObject()) &&
         UICanvas::Of(s.gameObject()) != nullptr;
}

int FocusNavigator::TopRank() const {
  int top = std::numeric_limits<int>::min();
  Selectable::ForEachEnabled(*_world, [&](Selectable& s) {
    if (Reachable(s)) top = std::max(top, RankOf(s));
  });
  return top;
}

// Widgets a layer's first focus, or a focus that lost its widget, passes over while the
// layer has others: the start skip (a dialog's close control) and widgets off the screen or
// outside a mask they lie under (another page of a paged panel, which on a canvas as wide as
// a television's window lies on the screen beside the page in view).
bool FocusNavigator::PassedOver(const Selectable& s) const {
  const UICanvas* canvas = UICanvas::Of(s.gameObject());
  if ((_skip && _skip(s)) || (canvas && !canvas->root().rect().Contains(CenterOf(s)))) return true;
  if (!canvas) return false;
  const Vec2 screen = canvas->CanvasToScreen(CenterOf(s));
  for (const GameObject* o = s.gameObject().parent(); o; o = o->parent())
    if (const auto* mask = o->GetComponent<Mask>(); mask && mask->isActiveAndEnabled() && !mask->ContainsScreenPoint(screen))
      return true;
  return false;
}

Selectable* FocusNavigator::First() const {
  const int top = TopRank();
  Selectable* best = nullptr;
  Vec2 bestAt;
  bool bestSkipped = true;
  Selectable::ForEachEnabled(*_world, [&](Selectable& s) {
    if (!Reachable(s) || RankOf(s) != top) return;
    const bool skipped = PassedOver(s);
    if (best && skipped && !bestSkipped) return;
    const Vec2 at = CenterOf(s);
    if (best && bestSkipped && !skipped) best = nullptr;  // any other widget before a skipped one
    // The top row first, then its left end.
    if (!best || at.y > bestAt.y + 1 || (std::abs(at.y - bestAt.y) <= 1 && at.x < bestAt.x)) {
      best = &s;
      bestAt = at;
      bestSkipped = skipped;
    }
  });
  return best;
}

// How many objects up from the root the deepest object holding both a and b lies (0: none).
static int SharedDepth(const GameObject& a, const GameObject& b) {
  int depth = 0;
  for (const GameObject* p = &a; p; p = p->parent()) ++depth;
  for (const GameObject* p = &a; p; p = p->parent(), --depth)
    if (p == &b || b.IsChildOf(*p)) return depth;
  return 0;
}

// The controls that share the most with the one that went (its own row before the rest of
// its page, the page before the panel's pagers), then the nearest; the close control last.
Selectable* FocusNavigator::Nearest(Vec2 to, int rank, const GameObject* from) const {
  Selectable* best = nullptr;
  std::tuple<bool, int, float> bestKey;
  Selectable::ForEachEnabled(*_world, [&](Selectable& s) {
    if (!Reachable(s) || RankOf(s) != rank) return;
    const std::tuple<bool, int, float> key(PassedOver(s), from ? -SharedDepth(*from, s.gameObject()) : 0,
                                           (CenterOf(s) - to).SqrLength());
    if (!best || key < bestKey) {
      best = &s;
      bestKey = key;
    }
  });
  return best;
}

bool FocusNavigator::Step(int step) {
  const int top = TopRank();
  std::vector<Selectable*> order;
  Selectable::ForEachEnabled(*_world, [&](Selectable& s) {
    if (Reachable(s) && RankOf(s) == top) order.push_back(&s);
  });
  if (order.empty()) return false;
  auto key = [this](const Selectable* s) {
    const Vec2 at = CenterOf(*s);
    return std::tuple(_group ? _group(*s) : 0, std::floor(-at.y / kRowHeight), at.x);
  };
  std::stable_sort(order.begin(), order.end(), [&](const Selectable* a, const Selectable* b) { return key(a) < key(b); });
  const auto at = std::find(order.begin(), order.end(), _focused.get());
  const int count = static_cast<int>(order.size());
  int index = 0;
  if (at != order.end()) index = ((static_cast<int>(at - order.begin()) + step) % count + count) % count;
  else if (step < 0) index = count - 1;
  Focus(order[static_cast<std::size_t>(index)], true);
  _order.assign(order.begin(), order.end());
  _orderAt = static_cast<std::size_t>(index);
  return true;
}

Selectable* FocusNavigator::BeforeInOrder(int rank) const {
  for (std::size_t i = _orderAt; i-- > 0;)
    if (Selectable* s = _order[i].get(); s && Reachable(*s) && RankOf(*s) == rank) return s;
  return nullptr;
}

void FocusNavigator::Keep() {
  Selectable* current = _focused.get();
  const int top = TopRank();
  if (current && Reachable(*current) && RankOf(*current) == top) {
    _keptRank = top;
    if (!_visible) Focus(current, true);
    return;
  }
  // A layer opened over the last one starts afresh; one returned to finds its place again.
  const bool opened = top > _keptRank;
  _keptRank = top;
  Selectable* next = nullptr;
  if (!_order.empty() && _orderAt < _order.size() && _order[_orderAt].get() == current) next = BeforeInOrder(top);
  // The widget itself, though a closing dialog's fade may keep it from the keys a moment.
  if (const auto on = _lastOn.find(top); !next && !opened && on != _lastOn.end())
    if (Selectable* s = on->second.get(); s && s->isActiveAndEnabled() && RankOf(*s) == top) next = s;
  const auto last = _lastAt.find(top);
  if (!next && !opened && last != _lastAt.end()) {
    const GameObject* from = nullptr;
    if (const auto on = _lastOn.find(top); on != _lastOn.end() && on->second) from = &on->second->gameObject();
    next = Nearest(last->second, top, from);
  }
  if (!next) next = First();
  if (next)
    Focus(next, true);
  else if (current)
    Focus(nullptr, false);
}

void FocusNavigator::SetFrameStyle(float outset, float border) {
  _frameOutset = outset;
  _frameBorder = border;
  if (auto* rect = _frame ? _frame->GetComponent<RectTransform>() : nullptr)
    rect->SetOffsets({-outset, -outset}, {outset, outset});
  if (auto* image = _frame ? _frame->GetComponent<UIImage>() : nullptr) image->SetSliced(border);
  if (!_frame) return;
  for (std::size_t i = 0; i < _frame->childCount(); ++i) PlaceEdge(*_frame->GetChild(i), border);
}

Selectable* FocusNavigator::Neighbour(Key direction) const {
  const Selectable* from = _focused.get();
  if (!from) return First();
  const Vec2 dir = Direction(direction);
  const Vec2 origin = CenterOf(*from);
  const int top = TopRank();
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  Selectable::ForEachEnabled(*_world, [&](Selectable& s) {
    if (&s == from || !Reachable(s) || RankOf(s) != top) return;
    const Vec2 d = CenterOf(s) - origin;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1) return;
    const float across = std::abs(d.x * dir.y - d.y * dir.x);
    // Straight ahead wins over nearer but far to the side.
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = &s;
    }
  });
  return best;
}

void FocusNavigator::Focus(Selectable* selectable, bool visible) {
  Selectable* old = _focused.get();
  if (old && old != selectable) old->SetFocused(false, false);
  _focused = selectable;
  _visible = visible && selectable;
  if (_orderAt >= _order.size() || _order[_orderAt].get() != selectable) _order.clear();  // moved otherwise
  if (selectable) {
    _lastAt[RankOf(*selectable)] = CenterOf(*selectable);
    _lastOn[RankOf(*selectable)] = selectable;
  }
  if (selectable) selectable->SetFocused(true, _visible);
  if (_visible)  // a focus moved by keys brings its widget into sight
    if (auto* scroll = selectable->gameObject().GetComponentInParent<ScrollRect>())
      if (auto* rect = selectable->gameObject().GetComponent<RectTransform>()) scroll->ScrollIntoView(*rect);
  ShowFrame(_visible);
}

void FocusNavigator::ShowFrame(bool visible) {
  Selectable* target = _focused.get();
  GameObject* frame = _frame.get();
  if (!visible || !target) {
    if (frame) frame->SetActive(false);
    return;
  }
  if (!frame) {
    frame = &target->gameObject().AddChild("FocusFrame");
    frame->AddComponent<LayoutIgnore>();
    auto& rect = frame->AddComponent<RectTransform>();
    rect.SetStretch();
    rect.SetOffsets({-_frameOutset, -_frameOutset}, {_frameOutset, _frameOutset});
    auto& image = frame->AddComponent<UIImage>("UI/Frame");
    image.SetSliced(_frameBorder);
    image.SetColor(kFrameColor);
    image.SetRaycastTarget(false);
    image.SetSortingLayerID(SortingLayers::kOverlay);
    AddEdge(*frame, "Outer", _frameBorder);
    AddEdge(*frame, "Inner", _frameBorder);
    _frame = frame;
  } else if (frame->parent() != &target->gameObject()) {
    frame->SetParent(&target->gameObject(), false);
  }
  frame->SetActive(true);
}

bool FocusNavigator::KeyDown(Key key) {
  // Places are read from the rectangles: lay them out as they are now.
  UICanvas::ForEachEnabled(*_world, [](UICanvas& c) {
    if (&c.root() == &c) c.Layout();
  });
  if (_filter && _filter(key)) return true;
  Selectable* current = _focused.get();
  // A dialog opened over the focused widget, or the widget went away: start afresh there.
  if (current && (!Reachable(*current) || RankOf(*current) != TopRank())) {
    Focus(nullptr, false);
    current = nullptr;
  }
  if (current && current->Navigate(key)) return true;
  switch (key) {
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right: {
      Selectable* next = current && !_visible ? current : Neighbour(key);
      if (!next) return current != nullptr;
      Focus(next, true);
      return true;
    }
    case Key::Enter:
      if (!current) return false;
      if (!_visible) Focus(current, true);
      current->Submit();
      return true;
    default: return false;
  }
}

}  // namespace engine
