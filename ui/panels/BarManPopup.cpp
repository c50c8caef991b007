/*
 * Sells a barman's attributes and keeps their rows in step with level and balance. Show prepares
 * the panel, Init binds it to a restaurant and its bar, UpdateBoard fills the rows, and only then
 * does the panel appear. From there a click goes through Upgrade to the upgrade service and back
 * to UpdateItem, while the balance watch redraws both rows.
 */
#include "ui/panels/BarManPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Bar.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/ChefItem.h"
#include "ui/panels/PanelLook.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/Shop.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;
using game::BarManAttribute;

void BarManPopup::Build(GameObject& root) {
  GameObject& panel = PanelLook::Dialog(root, "bartender_1", {1000, 860});
  auto& self = root.AddComponent<BarManPopup>();
  GameObject& frame = UIStyle::Place(panel, "Portrait", {0.5f, 0.5f}, {0, 170}, {220, 220}).gameObject();
  UIStyle::Sliced(frame, "Shape/Circle", UIStyle::kBlue, 0).SetRaycastTarget(false);
  self.profilePicture = &PanelLook::Picture(frame, "Picture", {0, 0}, {196, 196});
  const char* names[] = {"bar_flavor", "bar_taste"};
  for (int i = 0; i < 2; ++i) {
    // Row centres fall at -50 and -255; 205 apart with rows 190 high leaves a gap of 15.
    GameObject& row = UIStyle::Place(panel, names[i], {0.5f, 0.5f}, {0, -50 - 205 * static_cast<float>(i)},
                                     {ChefItem::kWidth, ChefItem::kHeight})
                          .gameObject();
    ChefItem& item = ChefItem::Build(row, foundation::LocalizedUtil::T(names[i]));
    self.items[static_cast<std::size_t>(i)] = &item;
    // The loop index doubles as the enum value, and UpdateItem indexes items the same way, so the
    // order of the names, the rows and the enum has to agree.
    const auto type = static_cast<BarManAttribute>(i);
    BarManPopup* popup = &self;
    // Unlocking is buying level 1, so both buttons share one path.
    item.unlockButton->button()->OnClick().AddListener([popup, type] { popup->Upgrade(type); });
    item.upgradeButton->button()->OnClick().AddListener([popup, type] { popup->Upgrade(type); });
  }
}

BarManPopup* BarManPopup::Show(World& world, const std::string& resID) {
  game::GameController* controller = Shop::Controller(world);
  if (!controller) return nullptr;
  auto* popup = PanelTemplates::Prepare<BarManPopup>(world, kPath);
  if (!popup) return nullptr;
  popup->Init(resID, controller->GetRestaurantById(resID).Bar());
  popup->UpdateBoard();
  PanelTemplates::Show(world, kPath);
  return popup;
}

void BarManPopup::Init(const std::string& resID, game::Bar& bar) {
  _restaurantId = resID;
  _bar = &bar;
  if (UIImage* p = profilePicture.get()) p->SetSprite(bar.scriptConfg.profilePicture);
  // The callback reads _bar and _restaurantId when it runs, so a later Init for another restaurant
  // needs no new subscription.
  if (game::GameController* controller = Shop::Controller(world())) _balance.Watch(*controller, [this] { UpdateBoard(); });
}

void BarManPopup::UpdateBoard() {
  UpdateItem(BarManAttribute::Flavor);
  UpdateItem(BarManAttribute::Taste);
}

void BarManPopup::UpdateItem(BarManAttribute type) {
  game::Bar* bar = _bar.get();
  game::GameController* controller = Shop::Controller(world());
  ChefItem* item = items[static_cast<std::size_t>(type)].get();
  if (!bar || !controller || !item) return;
  const game::BarManConfigs& configs = bar->BarManConfigs();
  const int level = bar->GetBarAttributeLevelByType(type);
  const int max = configs.GetMaxLevelByAttribute(type);
  const game::UpgradeOffer offer = controller->UpgradeServices().OfferBarAttribute(_restaurantId, type);
  // The price asked for is the next level's: at 2 of 5 that is level 3. At the top there is none,
  // so 0 is passed, which the row does not show.
  item->Show(level, max, level < max ? configs.GetBuffManUnlockCostByManAttributeAndLevel(type, level + 1) : 0,
             offer.AffordableWith(Shop::Balance(world())));
}

void BarManPopup::Upgrade(BarManAttribute type) {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return;
  // The lambda captures locals by reference, so it must run before Upgrade returns.
  Shop::Buy("barman attribute " + std::string(game::BarManAttributeName(type)),
            [&] { controller->UpgradeServices().UpgradeBarAttribute(_restaurantId, type); }, GameSounds::kPurchase);
  UpdateItem(type);
}

void BarManPopup::OnShow(const UIArgs&) { _isClose = false; }
// The balance watch keeps running; BalanceWatch's destructor ends it with the panel.
void BarManPopup::OnClose() { _isClose = true; }

}  // namespace ui
