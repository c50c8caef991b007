/*
 * Builds the chef panel and keeps its rows in step with the chef's levels and the balance. Build
 * lays the panel out and wires the buttons; Show then binds it to one chef through Init, draws it
 * with UpdateBoard and only after that puts it on screen. A click runs Upgrade, which buys through
 * the upgrade service and redraws its row, while a balance change redraws the whole board. Both
 * paths end in UpdateItem, which reads level, price and offer afresh, so the panel keeps no copy
 * of them.
 */
#include "ui/panels/ChefPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIModule.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/ModMenu.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/ChefItem.h"
#include "ui/panels/PanelLook.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/Shop.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;
using game::CookHearthBuffType;

void ChefPopup::Build(GameObject& root) {
  GameObject& panel = PanelLook::Dialog(root, "mange_chef", {1000, 1060});
  auto& self = root.AddComponent<ChefPopup>();
  GameObject& frame = UIStyle::Place(panel, "Portrait", {0.5f, 0.5f}, {0, 270}, {220, 220}).gameObject();
  UIStyle::Sliced(frame, "Shape/Circle", UIStyle::kOrange, 0).SetRaycastTarget(false);
  self.profilePicutre = &PanelLook::Picture(frame, "Picture", {0, 0}, {196, 196});
  const char* names[] = {"color", "flavor", "taste"};
  // The loop index is the row, the slot in items and the CookHearthBuffType value at once, so
  // names must keep the enum's order. Rows stand 205 units apart, at y 50, -155 and -360.
  for (int i = 0; i < 3; ++i) {
    GameObject& row = UIStyle::Place(panel, names[i], {0.5f, 0.5f}, {0, 50 - 205 * static_cast<float>(i)},
                                     {ChefItem::kWidth, ChefItem::kHeight})
                          .gameObject();
    ChefItem& item = ChefItem::Build(row, foundation::LocalizedUtil::T(names[i]));
    self.items[static_cast<std::size_t>(i)] = &item;
    const auto type = static_cast<CookHearthBuffType>(i);
    ChefPopup* popup = &self;
    // Both buttons make the same purchase: unlocking an attribute goes through the service as an
    // upgrade too.
    item.unlockButton->button()->OnClick().AddListener([popup, type] { popup->Upgrade(type); });
    item.upgradeButton->button()->OnClick().AddListener([popup, type] { popup->Upgrade(type); });
  }
}

// Returns null, with nothing shown, when there is no controller or the panel cannot be prepared.
ChefPopup* ChefPopup::Show(World& world, const std::string& resID, int chefIndex) {
  game::GameController* controller = Shop::Controller(world);
  if (!controller) return nullptr;
  auto* popup = PanelTemplates::Prepare<ChefPopup>(world, kPath);
  if (!popup) return nullptr;
  popup->Init(resID, chefIndex, controller->GetRestaurantById(resID).GetCookHearthByIndex(chefIndex));
  popup->UpdateBoard();
  PanelTemplates::Show(world, kPath);
  return popup;
}

void ChefPopup::Init(const std::string& resID, int chefIndex, game::CookHearth& cookHearth) {
  _restaurantId = resID;
  _chefIndex = chefIndex;
  _cookHearth = &cookHearth;
  // The callback goes through UpdateBoard, which returns early while the chef reference is empty,
  // so a balance change then draws nothing.
  if (game::GameController* controller = Shop::Controller(world())) _balance.Watch(*controller, [this] { UpdateBoard(); });
}

void ChefPopup::UpdateBoard() {
  game::CookHearth* chef = _cookHearth.get();
  if (!chef) return;
  if (UIImage* p = profilePicutre.get()) p->SetSprite(chef->CookHearthAssetConfig().profilePicture);
  for (int i = 0; i < 3; ++i) UpdateItem(static_cast<CookHearthBuffType>(i));
}

void ChefPopup::UpdateItem(CookHearthBuffType type) {
  game::CookHearth* chef = _cookHearth.get();
  game::GameController* controller = Shop::Controller(world());
  ChefItem* item = items[static_cast<std::size_t>(type)].get();
  if (!chef || !controller || !item) return;
  const game::CookHearthConfigs& configs = chef->CookHearthConfigs();
  const int level = chef->GetAttributeLevel(type);
  const int max = configs.GetMaxLevelByCookHeartType(type);
  const game::UpgradeOffer offer = controller->UpgradeServices().OfferChefAttribute(_restaurantId, _chefIndex, type);
  // The price is looked up only below the top level: at level 2 of 5 the row gets the cost of
  // level 3, while at level 5 it gets 0 and the configuration is not asked for a level 6.
  item->Show(level, max, level < max ? configs.GetCostByCookHearthTypeAndLevel(type, level + 1) : 0,
             offer.AffordableWith(Shop::Balance(world())));
}

void ChefPopup::Upgrade(CookHearthBuffType type) {
  game::GameController* controller = Shop::Controller(world());
  if (!controller) return;
  Shop::Buy("attribute " + std::string(game::CookHearthBuffTypeName(type)) + " of chef " + std::to_string(_chefIndex),
            [&] { controller->UpgradeServices().UpgradeChefAttribute(_restaurantId, _chefIndex, type); },
            GameSounds::kPurchase);
  UpdateItem(type);
}

void ChefPopup::OnShow(const UIArgs&) { _isClose = false; }
void ChefPopup::OnClose() { _isClose = true; }

}  // namespace ui
