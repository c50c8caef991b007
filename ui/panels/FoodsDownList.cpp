/*
 * Supplies the dish-specific answers to the shared drop-down list: the level sum, whether a dish
 * can be bought, the label text and the panel to open. The base class calls them once a restaurant
 * is set and not locked, which is why they use restaurant without a check.
 */
#include "ui/panels/FoodsDownList.h"

#include "engine/core/World.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/panels/FoodPopup.h"
#include "ui/panels/Shop.h"
#include "ui/panels/UpgradeDownList.h"

namespace ui {

FoodsDownList& FoodsDownList::Build(engine::GameObject& list) {
  UpgradeDownList& downList = UpgradeDownList::Build(list, "foods");
  auto& self = list.AddComponent<FoodsDownList>();
  BuildLook(downList, "dishes", self);
  return self;
}

FoodsDownList& FoodsDownList::Hang(engine::GameObject& handle) {
  UpgradeDownList& downList = UpgradeDownList::Hang(handle);
  auto& self = downList.gameObject().AddComponent<FoodsDownList>();
  BuildLook(downList, "dishes", self);
  return self;
}

// Adds up 3 chefs by 4 dishes, 12 levels; if each stood at 2 the label would read "24/48".
int FoodsDownList::CalcLevel() const {
  int sum = 0;
  for (int chef = 0; chef < 3; ++chef)
    for (int dish = 0; dish < 4; ++dish)
      sum += restaurant->GetCookHearthByIndex(chef).GetFoodLevelByType(static_cast<game::FoodType>(dish));
  return sum;
}

// Chefs not yet unlocked are skipped, so their dishes cannot raise the red point. The balance is
// read once and the search ends at the first affordable offer.
bool FoodsDownList::CanBuyAny() const {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return false;
  const double balance = controller->MoneyServices().Value();
  for (int chef = 0; chef < 3; ++chef) {
    if (!restaurant->GetCookHearthByIndex(chef).IsUnlocked()) continue;
    for (int dish = 0; dish < 4; ++dish)
      if (controller->UpgradeServices().OfferFood(restaurant->ID, chef, static_cast<game::FoodType>(dish)).AffordableWith(balance))
        return true;
  }
  return false;
}

std::string FoodsDownList::LevelText(int level) const {
  return foundation::LocalizedUtil::Format("{0}/48", {std::to_string(level)});
}

void FoodsDownList::OpenPanel(game::Restaurant& r) { FoodPopup::Show(world(), r); }

}  // namespace ui
