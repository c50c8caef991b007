// Television mode's remote: the whole game with the arrows, the centre (Enter) and Back.
//   On the main screen with no list open, up and down move the camera a restaurant at a
//   time, left and right walk the focus over the screen's widgets and the stations of the
//   restaurant in view (WorldTargets) in a ring: the top bar and the handles, the stations,
//   the tip piles, the rest of the screen, each part in reading order; in a list, a dialog
//   or the plate game the arrows move the focus as on any screen.
//   The focus is always shown: a layer that opens takes it, and one that closes gives it
//   back to where it was beneath (FocusNavigator::Keep). A buy button the balance does not
//   cover keeps the focus (greyed), so the focus never jumps when the balance changes.
//   Enter on a text field opens the on-screen keyboard (ScreenKeyboard) for it.
//   A list that closes (Back, or left alone) gives the focus back to its handle.
//   Back closes the top dialog (its own back control), else the open list; on the main
//   screen it asks the host to quit. Where neither applies (the tutorial, the plate game,
//   a full-screen ad) it does nothing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace engine {
class FocusNavigator;
class GameObject;
class Selectable;
}  // namespace engine

namespace ui {

class MainScreen;
class UpgradeDownList;
class WorldTargets;

class TVRemote : public engine::Component {
 public:
  // A highlight that reads from across the room: wider and thicker than a desktop's.
  static constexpr float kFrameOutset = 22;
  static constexpr float kFrameBorder = 64;

  // The remote's handling over the main screen; quit asks the host to end the game.
  static TVRemote& Build(MainScreen& screen, std::function<void()> quit);

  // The focus rules of a remote (a greyed button keeps the focus, a dialog opens on its first
  // control rather than its close control, the ten-foot frame), on or back to the desktop's.
  static void SetRemoteRules(engine::FocusNavigator& focus, bool on);

  WorldTargets* targets() const { return _targets.get(); }
  // Whether the main screen has the keys: no dialog, list, plate game or tutorial over it.
  bool MainScreenOnTop() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool Filter(engine::Key key);
  int StepGroup(const engine::Selectable& s) const;
  bool Back();
  bool OpenKeyboard();
  UpgradeDownList* OpenList() const;
  void FocusHandle(UpgradeDownList& list);

  engine::Ref<MainScreen> _screen;
  engine::Ref<WorldTargets> _targets;
  std::vector<engine::Ref<engine::GameObject>> _topRows;  // the top bar and the handles
  std::function<void()> _quit;
  engine::Ref<UpgradeDownList> _openList;  // the list open at the last frame
};

}  // namespace ui
