/*
 * Supplies the drinks-specific parts of a popup list: the count of unlocked wines, the test for an
 * affordable one, the level text and the panel to open. Build and Hang differ only in how the
 * underlying UpgradeDownList is made; both then add this component to the list's object and let
 * BuildLook wire it.
 */
#include "ui/panels/DrinksDownList.h"

#include "engine/core/World.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Bar.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/panels/Shop.h"
#include "ui/panels/UpgradeDownList.h"
#include "ui/panels/WinePopup.h"

namespace ui {

DrinksDownList& DrinksDownList::Build(engine::GameObject& list) {
  UpgradeDownList& downList = UpgradeDownList::Build(list, "drinks");
  auto& self = list.AddComponent<DrinksDownList>();
  BuildLook(downList, "drinks", self);
  return self;
}

DrinksDownList& DrinksDownList::Hang(engine::GameObject& handle) {
  UpgradeDownList& downList = UpgradeDownList::Hang(handle);
  auto& self = downList.gameObject().AddComponent<DrinksDownList>();
  BuildLook(downList, "drinks", self);
  return self;
}

int DrinksDownList::CalcLevel() const {
  const game::Bar& bar = restaurant->Bar();
  // This counts unlocked wines and is not the highest one: with wines 1 and 3 unlocked the result
  // is 2, shown as "2/3".
  return (bar.IsUnlockWine1() ? 1 : 0) + (bar.IsUnlockWine2() ? 1 : 0) + (bar.IsUnlockWine3() ? 1 : 0);
}

bool DrinksDownList::CanBuyAny() const {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return false;
  const double balance = controller->MoneyServices().Value();
  // The service lets an unlocked wine be bought again; the panel never offers one.
  for (int wine = 0; wine < 3; ++wine) {
    // Wines are tried in enum order and one affordable offer is enough, so the search stops there.
    const auto type = static_cast<game::WineType>(wine);
    if (!restaurant->Bar().GetIsUnlockByType(type) &&
        controller->UpgradeServices().OfferWine(restaurant->ID, type).AffordableWith(balance))
      return true;
  }
  return false;
}

std::string DrinksDownList::LevelText(int level) const {
  return foundation::LocalizedUtil::Format("{0}/3", {std::to_string(level)});
}

void DrinksDownList::OpenPanel(game::Restaurant& r) { WinePopup::Show(world(), r); }

}  // namespace ui
