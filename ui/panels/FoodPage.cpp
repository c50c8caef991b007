/*
 * Shows one chef's dishes and turns clicks into purchases through the upgrade service. Build makes
 * the rows, Init connects the controller and the balance, and UpdateView selects the chef; until
 * both of those have run, CookHearth returns null and UpdateBoard draws nothing. Every redraw
 * looks the chef up again by restaurant id and index and passes each dish to UpdateItem. Upgrade
 * buys a dish directly, while AskUnlockChef goes through a confirmation whose answer may come
 * later.
 */
#include "ui/panels/FoodPage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/FoodItem.h"
#include "ui/panels/PanelLook.h"
#include "ui/panels/Shop.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;
using game::FoodType;

namespace {
// Rows are 184 apart, with centres at y 175, -9, -193 and -377. The last one ends at -462, just
// inside the page's lower edge at -470, so a taller row or a wider gap would not fit.
constexpr float kRowStep = FoodItem::kHeight + 14;
constexpr float kFirstRowY = 175;
}  // namespace

FoodPage& FoodPage::Build(GameObject& page) {
  auto& self = page.AddComponent<FoodPage>();
  // The chef's head of the page stands clear above the first row.
  GameObject& frame = UIStyle::Place(page, "Portrait", {0.5f, 0.5f}, {-290, 368}, {180, 180}).gameObject();
  UIStyle::Sliced(frame, "Shape/Circle", UIStyle::kOrange, 0).SetRaycastTarget(false);
  self.profilePicture = &PanelLook::Picture(frame, "Picture", {0, 0}, {158, 158});
  UIText& name = PanelLook::FitLabel(page, "Chef", "", 46, UIStyle::kInk, {120, 404}, {540, 64});
  name.SetBold(true);
  name.SetAlignment(TextAlignment::Left);
  self.chefName = &name;
  BaseButton& hire = PanelLook::HireButton(page, "UnlockChef", {170, 314}, {480, 88});
  self.unlockButton = &hire;
  hire.button()->OnClick().AddListener([&self] { self.AskUnlockChef(); });
  for (int i = 0; i < 4; ++i) {
    GameObject& row = UIStyle::Place(page, "Food" + std::to_string(i + 1), {0.5f, 0.5f},
                                     {0, kFirstRowY - kRowStep * static_cast<float>(i)}, {FoodItem::kWidth, FoodItem::kHeight})
                          .gameObject();
    FoodItem& item = FoodItem::Build(row);
    self.foodItems[static_cast<std::size_t>(i)] = &item;
    // The row index doubles as the FoodType value, so the row order is the enum's order.
    const auto type = static_cast<FoodType>(i);
    // Unlocking a dish is buying its level 1: both buttons do the same.
    item.unlockButton->button()->OnClick().AddListener([&self, type] { self.Upgrade(type); });
    item.upgradeButton->button()->OnClick().AddListener([&self, type] { self.Upgrade(type); });
  }
  return self;
}

void FoodPage::Init(game::GameController& gameController) {
  _gameController = &gameController;
  _balance.Watch(gameController, [this] { UpdateBoard(); });
}

void FoodPage::UpdateView(const std::string& resID, int index) {
  _restaurantID = resID;
  _index = index;
  UpdateBoard();
}

// Gives null before a controller and a chef index are set (the index starts at -1) and when the
// restaurant is not in the map. It uses find because indexing the map would not report a missing
// id. Callers must test the result.
game::CookHearth* FoodPage::CookHearth() const {
  game::GameController* controller = _gameController.get();
  if (!controller || _index < 0) return nullptr;
  auto found = controller->RestaurantsMap.find(_restaurantID);
  if (found == controller->RestaurantsMap.end() || !found->second) return nullptr;
  return &found->second->GetCookHearthByIndex(_index);
}

void FoodPage::UpdateBoard() {
  game::CookHearth* chef = CookHearth();
  if (!chef) return;
  if (UIImage* p = profilePicture.get()) p->SetSprite(chef->CookHearthAssetConfig().profilePicture);
  if (UIText* t = chefName.get())
    t->SetText(foundation::LocalizedUtil::T("master_chef") + " " + std::to_string(_index + 1));
  for (int i = 0; i < 4; ++i)
    if (FoodItem* item = foodItems[static_cast<std::size_t>(i)].get()) UpdateItem(static_cast<FoodType>(i), *item);
  if (BaseButton* hire = unlockButton.get()) {
    // The hire button exists only for a chef not yet hired, so its offer and price are read only
    // in that case.
    hire->gameObject().SetActive(!chef->IsUnlocked());
    if (!chef->IsUnlocked()) {
      const game::UpgradeOffer offer = _gameController->UpgradeServices().OfferChef(_restaurantID, _index);
      hire->SetInteractable(offer.AffordableWith(Shop::Balance(world())));
      if (UIText* price = hire->buttonText.get()) price->SetText(Shop::Price(chef->CookHearthConfigs().UnlockCost));
    }
  }
}

void FoodPage::UpdateItem(FoodType type, FoodItem& item) {
  game::CookHearth* chef = CookHearth();
  if (!chef) return;
  // For a chef not hired only the cover is filled in. The content behind it may keep values from
  // the chef shown before, which is harmless while hidden, since every value is set again once the
  // cover is lifted.
  if (!chef->IsUnlocked()) {
    item.SetLockText(foundation::LocalizedUtil::T("unlock_chef"));
    item.SetChefLock(true);
    return;
  }
  item.SetChefLock(false);
  const game::CookHearthConfigs& configs = chef->CookHearthConfigs();
  const int level = chef->GetFoodLevelByType(type);
  const int max = configs.GetMaxLevelByFoodType(type);
  item.SetLevelAndPrice(foundation::LocalizedUtil::Format("x{0}", {std::to_string(level)}),
                        "$" + Shop::Price(configs.GetValueByFoodType(type)));
  item.SetIconAndName(chef->CookHearthAssetConfig().GetIconByTypeAndFoodType(type),
                      chef->CookHearthAssetConfig().GetNameByFoodType(type));
  // The next level's cost and offer are asked for only below the maximum: at level 3 of 5 the
  // price is that of level 4. At the maximum the buttons are switched off and the old cost text
  // stays on a hidden button.
  if (level < max) {
    item.SetCost(Shop::Price(configs.GetCostByFoodTypeAndLevel(type, level + 1)));
    const game::UpgradeOffer offer = _gameController->UpgradeServices().OfferFood(_restaurantID, _index, type);
    item.SetIntercable(offer.AffordableWith(Shop::Balance(world())));
  } else {
    item.SetIntercable(false);
  }
  // Level 0 means not unlocked: the row shows the lock badge if CheckIsLastLock says so, otherwise
  // the unlock button. With a maximum of 5, levels 1 to 4 show the upgrade button and level 5 the
  // full badge.
  if (level == 0)
    item.SetButtonState(chef->CheckIsLastLock(type) ? ButtonState::LastFoodLock : ButtonState::Lock);
  else
    item.SetButtonState(level < max ? ButtonState::Upgrade : ButtonState::Full);
}

void FoodPage::Upgrade(FoodType type) {
  game::GameController* controller = _gameController.get();
  if (!controller) return;
  const std::string what = "dish " + std::string(game::FoodTypeName(type)) + " of chef " + std::to_string(_index);
  // The level must be read before buying; after a successful unlock it would no longer be 0 and
  // the purchase sound would play instead of the unlock sound.
  const bool unlocking = CookHearth() && CookHearth()->GetFoodLevelByType(type) == 0;
  if (Shop::Buy(what, [&] { controller->UpgradeServices().UpgradeFood(_restaurantID, _index, type); },
                unlocking ? GameSounds::kUnlock : GameSounds::kPurchase))
    UpdateBoard();
}

void FoodPage::AskUnlockChef() {
  game::CookHearth* chef = CookHearth();
  game::GameController* controller = _gameController.get();
  if (!chef || !controller || chef->IsUnlocked()) return;
  // The page may be gone or showing another chef when the answer comes. The Ref lets the callback
  // notice the first, and the copied id and index make sure the chef that was asked about is the
  // one hired.
  Ref<FoodPage> self = this;
  const std::string id = _restaurantID;
  const int index = _index;
  Shop::AskToUnlock(world(), "chef " + std::to_string(index), chef->CookHearthConfigs().UnlockCost, [self, id, index] {
    FoodPage* page = self.get();
    if (!page || !page->_gameController) return;
    page->_gameController->UpgradeServices().UnlockChef(id, index);
    page->UpdateBoard();
  });
}

}  // namespace ui
