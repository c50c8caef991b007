#include "ui/tutorial/TutorialSteps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UILayout.h"
#include "game/Bar.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/config/FoodType.h"
#include "ui/ModMenu.h"
#include "ui/panels/DirectBuyList.h"
#include "ui/panels/DownListInactiveClose.h"
#include "ui/panels/FoodItem.h"
#include "ui/panels/FoodPage.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/FoodsDownList.h"
#include "ui/panels/SeatsDownList.h"
#include "ui/panels/Shop.h"
#include "ui/panels/SpeedDownList.h"
#include "ui/panels/UpgradeDownList.h"
#include "ui/panels/UpgradePanels.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/CommonPopup.h"
#include "ui/widgets/MenuBackBtn.h"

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

// While its step waits a list stays out (its idle closing is off); the step's tap closes it.
void HoldOpen(UpgradeDownList* list, bool hold) {
  if (!list) return;
  if (auto* idle = list->gameObject().GetComponent<DownListInactiveClose>()) idle->SetEnabled(!hold);
  if (hold) {
    list->Open();
  } else {
    list->Close();
  }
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
  // Laid out from the outermost canvas (it lays out the ones inside it, a dialog's); a
  // headless run draws nothing, so nothing else lays them out. Only the line of objects
  // down to the control is laid out, as asking for it every frame must stay cheap.
  engine::UICanvas* outermost = nullptr;
  for (GameObject* o = object; o; o = o->parent())
    if (auto* canvas = o->GetComponent<engine::UICanvas>(); canvas && canvas->isActiveAndEnabled()) outermost = canvas;
  if (!rect || !outermost) return std::nullopt;
  engine::UILayout::Path(*outermost, *object);
  const engine::Rect r = rect->WorldRect();
  // A canvas spanning a television's window has units of its own: the rectangle goes
  // through the screen's pixels into the tutorial's.
  GameObject* tutorial = object->world().Find(Tutorial::kName);
  engine::UICanvas* own = tutorial ? tutorial->GetComponent<engine::UICanvas>() : nullptr;
  if (!own || (!own->spans() && !outermost->spans())) return r;
  const engine::Vec2 lo = own->ScreenToCanvas(outermost->CanvasToScreen(r.min()));
  const engine::Vec2 hi = own->ScreenToCanvas(outermost->CanvasToScreen(r.max()));
  return engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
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
  auto shown = [w](std::string_view path) { return [w, path] { return RectOf(FindShown(*w, {path})); }; };
  auto first = [c, id]() -> game::Restaurant* {
    const auto found = c->RestaurantsMap.find(id);
    return found == c->RestaurantsMap.end() ? nullptr : found->second.get();
  };
  auto page = [w]() -> FoodPage* {
    GameObject* dialog = ModMenu::Of(*w).Find(FoodPopup::kPath);
    FoodPopup* popup = dialog && dialog->activeInHierarchy() ? dialog->GetComponent<FoodPopup>() : nullptr;
    return popup ? popup->CurrentPage() : nullptr;
  };
  // The first dish's buy button: the unlock one while it is not bought, else the upgrade one.
  auto firstDish = [page]() -> GameObject* {
    FoodPage* p = page();
    FoodItem* item = p ? p->foodItems[0].get() : nullptr;
    if (!item) return nullptr;
    for (BaseButton* button : {item->unlockButton.get(), item->upgradeButton.get()})
      if (button && button->gameObject().activeInHierarchy()) return &button->gameObject();
    return nullptr;
  };
  auto foodClose = [w]() -> GameObject* {
    GameObject* dialog = ModMenu::Of(*w).Find(FoodPopup::kPath);
    if (!dialog || !dialog->activeInHierarchy()) return nullptr;
    const auto backs = dialog->GetComponentsInChildren<MenuBackBtn>(false);
    return backs.empty() ? nullptr : &backs.front()->gameObject();
  };
  auto freeButton = [w]() -> GameObject* {
    GameObject* top = ModMenu::Of(*w).Top();
    CommonPopup* popup = top ? top->GetComponent<CommonPopup>() : nullptr;
    engine::Button* free = popup ? popup->freeButton.get() : nullptr;
    return free && free->gameObject().activeInHierarchy() ? &free->gameObject() : nullptr;
  };

  auto panels = [w]() -> UpgradePanels* {
    GameObject* main = w->Find("Main");
    return main ? main->GetComponent<UpgradePanels>() : nullptr;
  };
  // The list of the main screen a step uses, by its member of UpgradePanels.
  auto list = [panels](auto member) {
    return [panels, member]() -> UpgradeDownList* {
      UpgradePanels* p = panels();
      auto* owner = p ? (p->*member).get() : nullptr;
      return owner ? owner->downList.get() : nullptr;
    };
  };
  auto speed = list(&UpgradePanels::speed);
  auto seats = list(&UpgradePanels::seats);
  auto foods = list(&UpgradePanels::foods);
  auto buyButton = [panels](auto member) {
    return [panels, member]() -> GameObject* {
      UpgradePanels* p = panels();
      auto* owner = p ? (p->*member).get() : nullptr;
      BaseButton* button = owner ? owner->upgradeButton.get() : nullptr;
      return button ? &button->gameObject() : nullptr;
    };
  };
  auto speedButton = buyButton(&UpgradePanels::speed);
  auto seatsButton = buyButton(&UpgradePanels::seats);
  auto foodsButton = [foods]() -> GameObject* {
    UpgradeDownList* l = foods();
    return l && l->body ? l->body->Find("Open") : nullptr;
  };

  std::vector<TutorialStep> steps;
  steps.push_back({"tutorial_1", [speed] { HoldOpen(speed(), true); }, kSlideSeconds,
                   [speedButton] { return RectOf(speedButton()); },
                   [speed, speedButton] {
                     Press(speedButton());
                     HoldOpen(speed(), false);
                   }});
  steps.push_back({"tutorial_2", [seats] { HoldOpen(seats(), true); }, kSlideSeconds,
                   [seatsButton] { return RectOf(seatsButton()); },
                   [panels, seats] {
                     // The tutorial's own seat, bought as the seats list buys it.
                     if (UpgradePanels* p = panels(); p && p->seats) p->seats->OnUpgradeClick(true);
                     HoldOpen(seats(), false);
                   }});
  steps.push_back({"tutorial_3", [foods] { HoldOpen(foods(), true); }, kSlideSeconds,
                   [foodsButton] { return RectOf(foodsButton()); },
                   [foods, foodsButton] {
                     Press(foodsButton());  // opens the food panel
                     HoldOpen(foods(), false);
                   }});
  // The panel settles (its pop and its pages' layout) before its row is pointed at.
  steps.push_back({"tutorial_4", {}, kPanelSeconds, [firstDish] { return RectOf(firstDish()); }, [page] {
                     if (FoodPage* p = page()) p->Upgrade(game::FoodType::Food1);
                   }});
  steps.push_back({"tutorial_7", {}, 0, [foodClose] { return RectOf(foodClose()); },
                   [foodClose] { Press(foodClose()); }});
  steps.push_back({"tutorial_8", {}, kPanelSeconds,
                   [w, first]() -> std::optional<engine::Rect> {
                     game::Restaurant* r = first();
                     if (!r) return std::nullopt;
                     return WorldTarget(*w, r->Bar().gameObject(), {240, 240});
                   },
                   [w, c, id] {
                     // The barman's unlock popup with its free button, as a tap on the bar offers it here.
                     const game::UpgradeOffer offer = c->UpgradeServices().OfferBarMan(id);
                     Shop::AskToUnlock(
                         *w, "barman", offer.price, [c, id] { c->UpgradeServices().UnlockBarMan(id); },
                         [c, id] { c->UpgradeServices().AdUnlockBarMan(id, true, {}); });
                   }});
  steps.push_back({"tutorial_9", {}, kPanelSeconds, [freeButton] { return RectOf(freeButton()); },
                   [freeButton] { Press(freeButton()); }});
  steps.push_back({"tutorial_10", {}, 0, shown(kRestaurantList), [] {}});
  return steps;
}

}  // namespace ui
