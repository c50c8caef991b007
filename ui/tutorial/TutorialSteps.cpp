#include "ui/tutorial/TutorialSteps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "game/Bar.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/config/FoodType.h"
#include "ui/tutorial/Tutorial.h"

namespace ui {
namespace {

using engine::GameObject;

// The barman's place in the world, as a rectangle of the tutorial's canvas.
std::optional<engine::Rect> WorldTarget(engine::World& world, const GameObject& object, engine::Vec2 size) {
  engine::Camera* camera = engine::Camera::Main(world);
  GameObject* tutorial = world.Find(Tutorial::kName);
  engine::UICanvas* canvas = tutorial ? tutorial->GetComponent<engine::UICanvas>() : nullptr;
  if (!camera || !canvas) return std::nullopt;
  const engine::Vec2 screen = camera->WorldToScreenPoint(object.transform().position());
  return engine::Rect::FromCenter(canvas->ScreenToCanvas(screen), size);
}

// Does what the control does when it is there, else `instead` (a purchase made directly).
template <typename Instead>
void PressOr(engine::World& world, std::initializer_list<std::string_view> paths, Instead instead) {
  if (TutorialSteps::Press(TutorialSteps::FindShown(world, paths))) return;
  instead();
}

}  // namespace

GameObject* TutorialSteps::FindShown(engine::World& world, std::initializer_list<std::string_view> paths) {
  for (std::string_view path : paths)
    if (GameObject* object = world.Find(path); object && object->activeInHierarchy()) return object;
  return nullptr;
}

std::optional<engine::Rect> TutorialSteps::RectOf(GameObject* object) {
  if (!object) return std::nullopt;
  auto* rect = object->GetComponent<engine::RectTransform>();
  engine::UICanvas* canvas = engine::UICanvas::Of(*object);
  if (!rect || !canvas) return std::nullopt;
  canvas->Layout();  // a headless run draws nothing, so nothing else lays it out
  return rect->WorldRect();
}

bool TutorialSteps::Press(GameObject* object) {
  engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button || !button->IsInteractable()) return false;
  button->Submit();
  return true;
}

std::vector<TutorialStep> TutorialSteps::ForGame(engine::World& world, game::GameController& controller) {
  engine::World* w = &world;
  game::GameController* c = &controller;
  const std::string id = controller.restaurants.empty() ? std::string("american") : controller.restaurants[0]->ID;
  auto target = [w](std::initializer_list<std::string_view> paths) {
    std::vector<std::string_view> kept(paths);
    return [w, kept] {
      for (std::string_view path : kept)
        if (GameObject* object = FindShown(*w, {path})) return RectOf(object);
      return std::optional<engine::Rect>{};
    };
  };
  auto open = [w](std::string_view handle) { return [w, handle] { Press(FindShown(*w, {handle})); }; };

  std::vector<TutorialStep> steps;
  steps.push_back({"tutorial_1", open("Main/Safe/Upgrades/SpeedList"), kSlideSeconds,
                   target({"SpeedDownList/UpgradeButton", "Main/Safe/Upgrades/SpeedList"}), [w, c, id] {
                     PressOr(*w, {"SpeedDownList/UpgradeButton"}, [c, id] { c->UpgradeServices().UpgradeSpeed(id); });
                   }});
  steps.push_back({"tutorial_2", open("Main/Safe/Upgrades/SeatsList"), kSlideSeconds,
                   target({"SeatsDownList/UpgradeButton", "Main/Safe/Upgrades/SeatsList"}),
                   [c, id] { c->UpgradeServices().UpgradeSeats(id, true); }});
  steps.push_back({"tutorial_3", open("Main/Safe/Upgrades/FoodsList"), kSlideSeconds,
                   target({"FoodsDownList/OpenButton", "Main/Safe/Upgrades/FoodsList"}),
                   [w] { Press(FindShown(*w, {"FoodsDownList/OpenButton"})); }});
  steps.push_back({"tutorial_4", {}, 0, target({"FoodPopup/FoodItem1/UpgradeButton", "Main/Safe/Upgrades/FoodsList"}), [w, c, id] {
                     PressOr(*w, {"FoodPopup/FoodItem1/UpgradeButton"},
                             [c, id] { c->UpgradeServices().UpgradeFood(id, 0, game::FoodType::Food1); });
                   }});
  steps.push_back({"tutorial_7", {}, 0, target({"FoodPopup/CloseButton"}),
                   [w] { Press(FindShown(*w, {"FoodPopup/CloseButton"})); }});
  steps.push_back({"tutorial_8", {}, 0,
                   [w, c, id]() -> std::optional<engine::Rect> {
                     game::Restaurant* r = c->RestaurantsMap.count(id) ? c->RestaurantsMap.at(id).get() : nullptr;
                     if (!r) return std::nullopt;
                     return WorldTarget(*w, r->Bar().gameObject(), {220, 220});
                   },
                   [c, id] {
                     // Until a barman panel offers the free hire, he is hired here.
                     c->UpgradeServices().AdUnlockBarMan(id, true, {});
                   }});
  steps.push_back({"tutorial_9", {}, 0, target({"BarManPopup/FreeButton"}), [w, c, id] {
                     PressOr(*w, {"BarManPopup/FreeButton"}, [c, id] { c->UpgradeServices().AdUnlockBarMan(id, true, {}); });
                   }});
  steps.push_back({"tutorial_10", {}, 0, target({"Main/Safe/Restaurants"}), [] {}});
  return steps;
}

}  // namespace ui
