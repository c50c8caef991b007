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
  if (CameraMove* move = screen.cameraMove()) targets._camera = move->gameObject().GetComponent<engine::Camera>();
  return targets;
}

GameObject* WorldTargets::TargetOf(const GameObject& object) const {
  for (std::size_t i = 0; i < _used && i < _targets.size(); ++i)
    if (_targets[i].object.get() == &object) return _targets[i].widget.get();
  return nullptr;
}

void WorldTargets::LateUpdate() {
  _used = 0;
  CurrentRestaurant* current = _screen ? _screen->currentRestaurant() : nullptr;
  game::Restaurant* restaurant = current ? current->Restaurant() : nullptr;
  if (restaurant && _camera && _canvas) {
    if (restaurant->IsLock()) {
      if (restaurant->unlockButton && restaurant->unlockButton->gameObject().activeInHierarchy())
        Show(restaurant->unlockButton->gameObject(), kLockSize);
    } else {
      for (int i = 0; i < game::Restaurant::kCookHearthCount; ++i)
        Show(restaurant->GetCookHearthByIndex(i).gameObject(), kChefSize);
      Show(restaurant->Bar().gameObject(), kBarSize);
      for (const auto& seat : restaurant->AllSeats())
        if (game::Money* pile = seat ? seat->Money.get() : nullptr; pile && !pile->gameObject().IsDestroying())
          Show(pile->gameObject(), kTipSize);
    }
  }
  for (std::size_t i = _used; i < _targets.size(); ++i)
    if (GameObject* widget = _targets[i].widget.get(); widget && widget->activeSelf()) widget->SetActive(false);
}

void WorldTargets::Show(GameObject& object, engine::Vec2 size) {
  const engine::Vec2 at = _canvas->ScreenToCanvas(_camera->WorldToScreenPoint(object.transform().position()));
  // Off the screen (the camera between two restaurants): no target there.
  if (!_canvas->rect().Contains(at)) return;
  if (_used == _targets.size()) {
    GameObject& widget =
        UIStyle::Place(gameObject(), "Target " + std::to_string(_used), {0.5f, 0.5f}, {}, size).gameObject();
    auto& button = widget.AddComponent<engine::Button>();
    const std::size_t index = _used;
    _clicks.push_back(button.OnClick().Subscribe([this, index] { Tap(index); }));
    _targets.push_back({&widget, nullptr});
  }
  Target& target = _targets[_used++];
  target.object = &object;
  GameObject& widget = *target.widget;
  if (widget.name() != object.name()) widget.SetName(object.name());
  auto* rect = widget.GetComponent<engine::RectTransform>();
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta(size);
  if (!widget.activeSelf()) widget.SetActive(true);
}

void WorldTargets::Tap(std::size_t index) {
  if (index >= _targets.size()) return;
  if (GameObject* object = _targets[index].object.get(); object && !object->IsDestroying())
    engine::InputSystem::Of(world()).InjectTap(*object);
}

}  // namespace ui
