// Focus for keyboards and television remotes. The arrows move the focus to the nearest
// selectable widget in that direction on the top canvas that has any (the top dialog);
// Enter (the remote's centre) presses the focused widget. The first arrow press focuses
// the top-left widget. A focus reached by keys shows a highlight frame around the widget
// (and its highlighted look); a focus set by a press (a text field tapped) shows none.
// A dialog opening over the focused widget takes the focus on the next key. Canvases of
// one focus group (UICanvas::focusRank) count as one layer.
//
// For a remote, a key filter may take keys before the navigation (television mode moves
// the camera with up and down on the main screen), Step walks the top layer's widgets in
// reading order, and Keep holds a visible focus on the top layer at all times.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;
class Selectable;
class World;

class FocusNavigator {
 public:
  static constexpr float kFrameOutset = 14;
  static constexpr float kFrameBorder = 36;

  explicit FocusNavigator(World& world) : _world(&world) {}

  Selectable* focused() const { return _focused.get(); }
  // visible: show the highlight (a focus reached by keys).
  void Focus(Selectable* selectable, bool visible);
  // Arrows, Enter and the focused widget's own keys; true when the key was used.
  bool KeyDown(Key key);
  // The widget an arrow would move to from the focused one (for tests and hints).
  Selectable* Neighbour(Key direction) const;
  GameObject* highlight() const { return _frame.get(); }

  // Takes a key first when it returns true (none: every key goes to the navigation).
  void SetKeyFilter(std::function<bool(Key)> filter) { _filter = std::move(filter); }
  // Moves the visible focus by step widgets of the top layer in reading order (rows from
  // the top, each from the left), wrapping at the ends; false when the layer has none.
  bool Step(int step);
  // Widgets a layer's first focus passes over while it has others (a dialog's close control).
  void SetStartSkip(std::function<bool(const Selectable&)> skip) { _skip = std::move(skip); }
  // Splits Step's order into groups walked one after the other, lowest first (none: one group).
  void SetStepGroups(std::function<int(const Selectable&)> group) { _group = std::move(group); }
  // A visible focus on the top layer: kept where it is; on a layer that opened over the
  // last one, its first widget; else, when Step put it on a widget
  // that went away (a tip pile collected), on the one before it in that order that is
  // still there; else on the widget nearest to where the focus last was on that layer (a
  // dialog closed over it, a buy button gone at the maximum), those sharing the most
  // parents with the widget it was on first (its row, then its page) and the close control
  // last, else on the layer's first widget.
  void Keep();
  // The focus rank of the top layer that has a widget the keys reach.
  int TopRank() const;
  // Whether a button switched off on its own (a buy button the balance does not cover yet)
  // can hold the focus, so the focus stays put when a price goes out of reach; Enter on it
  // does nothing. Off by default: the keys skip such widgets.
  void SetDisabledFocusable(bool value) { _disabledFocusable = value; }
  // How far the highlight frame stands out around its widget, and how wide its border draws.
  void SetFrameStyle(float outset, float border);

 private:
  bool Reachable(const Selectable& s) const;
  bool PassedOver(const Selectable& s) const;
  Selectable* First() const;
  Selectable* Nearest(Vec2 to, int rank, const GameObject* from) const;
  Selectable* BeforeInOrder(int rank) const;
  void ShowFrame(bool visible);

  World* _world;
  Ref<Selectable> _focused;
  Ref<GameObject> _frame;
  bool _visible = false;
  std::function<bool(Key)> _filter;
  std::function<int(const Selectable&)> _group;
  std::function<bool(const Selectable&)> _skip;
  float _frameOutset = kFrameOutset;
  float _frameBorder = kFrameBorder;
  bool _disabledFocusable = false;
  std::map<int, Vec2> _lastAt;              // where the focus last was on each layer
  std::map<int, Ref<Selectable>> _lastOn;  // and on which widget
  std::vector<Ref<Selectable>> _order;  // Step's order when it last moved the focus
  std::size_t _orderAt = 0;              // and where in it
  int _keptRank = std::numeric_limits<int>::min();  // the top layer Keep last saw
};

}  // namespace engine
