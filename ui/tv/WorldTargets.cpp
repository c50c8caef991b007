/*
 * Lays a pool of unseen buttons over world objects and rebuilds their placement each frame.
 * LateUpdate picks the objects of the current restaurant, and Show projects each to the canvas and
 * gives it the next pool slot. _used divides the pool: slots below it belong to this frame, the
 * rest are hidden and kept for reuse. A press comes back through Tap with its slot number, so the
 * object is looked up at the time of the press.
 */
#include "ui/tv/WorldTargets.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/Money.h"
#include "game/Restaurant.h"
#include "game/RestaurantUnlockButton.h"
#include "game/Seat.h"
#include "ui/camera/CameraMove.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/MainScreen.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using engine::GameObject;

WorldTargets& WorldTargets::Build(MainScreen& screen) {
  GameObject& root = UIStyle::Stretch(screen.gameObject(), kName).gameObject();
  auto& targets = root.AddComponent<WorldTargets>();
  targets._screen = &screen;
  targets._canvas = screen.gameObject().GetComponent<engine::UICanvas>();
  // Without a camera move _camera stays unset, and LateUpdate then shows no targets.
  if (CameraMove* move = screen.cameraMove()) targets._camera = move->gameObject().GetComponent<engine::Camera>();
  return targets;
}

// Slots from _used on are skipped because they may still refer to an object of an earlier frame.
GameObject* WorldTargets::TargetOf(const GameObject& object) const {
  for (std::size_t i = 0; i < _used && i < _targets.size(); ++i)
    if (_targets[i].object.get() == &object) return _targets[i].widget.get();
  return nullptr;
}

bool WorldTargets::IsTip(const GameObject& widget) const {
  for (std::size_t i = 0; i < _used && i < _targets.size(); ++i)
    if (_targets[i].widget.get() == &widget)
      if (GameObject* object = _targets[i].object.get()) return object->GetComponent<game::Money>() != nullptr;
  return false;
}

void WorldTargets::LateUpdate() {
  // Slots are handed out afresh from 0, so the same widget can stand for another object in the
  // next frame.
  _used = 0;
  CurrentRestaurant* current = _screen ? _screen->currentRestaurant() : nullptr;
  game::Restaurant* restaurant = current ? current->Restaurant() : nullptr;
  if (restaurant && _camera && _canvas) {
    if (restaurant->IsLock()) {
      if (restaurant->unlockButton && restaurant->unlockButton->gameObject().activeInHierarchy())
        Show(restaurant->unlockButton->gameObject(), kLockSize);
    } else {
      // Hearths and bar come before the piles, so a pile that comes or goes does not shift their
      // slots.
      for (int i = 0; i < game::Restaurant::kCookHearthCount; ++i)
        Show(restaurant->GetCookHearthByIndex(i).gameObject(), kChefSize);
      Show(restaurant->Bar().gameObject(), kBarSize);
      for (const auto& seat : restaurant->AllSeats())
        if (game::Money* pile = seat ? seat->Money.get() : nullptr; pile && !pile->gameObject().IsDestroying())
          Show(pile->gameObject(), kTipSize);
    }
  }
  // Hides the slots this frame did not take: with 7 widgets in the pool and 5 used, slots 5 and 6
  // go. With no restaurant, camera or canvas _used is 0 and all are hidden.
  for (std::size_t i = _used; i < _targets.size(); ++i)
    if (GameObject* widget = _targets[i].widget.get(); widget && widget->activeSelf()) widget->SetActive(false);
}

// Needs _canvas and _camera set, which LateUpdate checks first.
void WorldTargets::Show(GameObject& object, engine::Vec2 size) {
  const engine::Vec2 at = _canvas->ScreenToCanvas(_camera->WorldToScreenPoint(object.transform().position()));
  // Off the screen (the camera between two restaurants): no target there.
  if (!_canvas->rect().Contains(at)) return;
  if (_used == _targets.size()) {
    GameObject& widget =
        UIStyle::Place(gameObject(), "Target " + std::to_string(_used), {0.5f, 0.5f}, {}, size).gameObject();
    auto& button = widget.AddComponent<engine::Button>();
    // The click captures a copy of the slot number, since _used moves on right after and the
    // slot's object changes between frames.
    const std::size_t index = _used;
    _clicks.push_back(button.OnClick().Subscribe([this, index] { Tap(index); }));
    _targets.push_back({&widget, nullptr});
  }
  // The slot is taken only after the bounds check, so an object off the screen leaves no gap in
  // the pool.
  Target& target = _targets[_used++];
  target.object = &object;
  GameObject& widget = *target.widget;
  // Named after its object, but a tip pile's as "Tip": "Main/Money" stays the balance.
  const std::string& name = object.GetComponent<game::Money>() ? kTipName : object.name();
  if (widget.name() != name) widget.SetName(name);
  auto* rect = widget.GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  if (!widget.activeSelf()) widget.SetActive(true);
}

void WorldTargets::Tap(std::size_t index) {
  // The slot may have gone out of use, or its object may have died, since the widget was last
  // placed.
  if (index >= _used) return;
  GameObject* object = _targets[index].object.get();
  if (!object || object->IsDestroying()) return;
  engine::InputSystem& input = engine::InputSystem::Of(world());
  if (!object->GetComponent<game::Money>()) {
    input.InjectTap(*object);
    return;
  }
  // One press on a tip pile gathers every pile in view: a remote would take a press each.
  for (std::size_t i = 0; i < _used; ++i)
    if (GameObject* pile = _targets[i].object.get(); pile && !pile->IsDestroying() && pile->GetComponent<game::Money>())
      input.InjectTap(*pile);
}

}  // namespace ui
