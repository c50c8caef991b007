// Focus for keyboards and television remotes. The arrows move the focus to the nearest
// selectable widget in that direction on the top canvas that has any (the top dialog);
// Enter (the remote's centre) presses the focused widget. The first arrow press focuses
// the top-left widget. A focus reached by keys shows a highlight frame around the widget
// (and its highlighted look); a focus set by a press (a text field tapped) shows none.
// A dialog opening over the focused widget takes the focus on the next key.
#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace engine {

class GameObject;
class Selectable;
class World;

class FocusNavigator {
 public:
  explicit FocusNavigator(World& world) : _world(&world) {}

  Selectable* focused() const { return _focused.get(); }
  // visible: show the highlight (a focus reached by keys).
  void Focus(Selectable* selectable, bool visible);
  // Arrows, Enter and the focused widget's own keys; true when the key was used.
  bool KeyDown(Key key);
  // The widget an arrow would move to from the focused one (for tests and hints).
  Selectable* Neighbour(Key direction) const;
  GameObject* highlight() const { return _frame.get(); }

 private:
  bool Reachable(const Selectable& s) const;
  int TopRank() const;
  Selectable* First() const;
  void ShowFrame(bool visible);

  World* _world;
  Ref<Selectable> _focused;
  Ref<GameObject> _frame;
  bool _visible = false;
};

}  // namespace engine
