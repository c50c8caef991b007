/*
 * Supplies the speed upgrade's answers to the hooks of DirectBuyList: the offer, the level, the
 * next cost and the purchase, taken from currentRestaurant and the game's upgrade services. The
 * sliding strip is a separate UpgradeDownList on the same object, handed to BuildLook together
 * with this component. The hooks that read the level, the cost or the offer need currentRestaurant
 * set before they run.
 */
#include "ui/panels/SpeedDownList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/Shop.h"
#include "ui/panels/UpgradeDownList.h"

namespace ui {

SpeedDownList& SpeedDownList::Build(engine::GameObject& list) {
  UpgradeDownList& downList = UpgradeDownList::Build(list, "speed");
  auto& self = list.AddComponent<SpeedDownList>();
  BuildLook(downList, self);
  return self;
}

SpeedDownList& SpeedDownList::Hang(engine::GameObject& handle) {
  UpgradeDownList& downList = UpgradeDownList::Hang(handle);
  // The strip sits on an object below the handle, so this component goes there too, not on the
  // handle.
  auto& self = downList.gameObject().AddComponent<SpeedDownList>();
  BuildLook(downList, self);
  return self;
}

game::UpgradeOffer SpeedDownList::Offer() const {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return game::UpgradeOffer::Refuse("no game");
  return controller->UpgradeServices().OfferSpeed(currentRestaurant->ID);
}

bool SpeedDownList::AtMax() const {
  return currentRestaurant->SpeedLevel() == currentRestaurant->RestaurantConfig().SpeedUnlockConfigs.MaxLevel;
}

double SpeedDownList::NextCost() const {
  // At level 3 this asks for the cost of level 4.
  return currentRestaurant->RestaurantConfig().SpeedUnlockConfigs.GetCost(currentRestaurant->SpeedLevel() + 1);
}

std::string SpeedDownList::LevelText() const {
  return foundation::LocalizedUtil::Format("x{0}", {std::to_string(currentRestaurant->SpeedLevel())});
}

void SpeedDownList::Buy() {
  Shop::Controller(world())->UpgradeServices().UpgradeSpeed(currentRestaurant->ID);
  // Comes last, so an upgrade that throws shows no effect.
  currentRestaurant->ShowRingFx();
}

std::string_view SpeedDownList::Sound() const { return GameSounds::kSpeedup; }

}  // namespace ui
