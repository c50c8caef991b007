/*
 * Draws the drinks panel from the state of one restaurant's bar and turns its presses into
 * purchases. Build makes the widgets and wires the buttons; Show prepares the popup, gives it the
 * restaurant through Init, and only then puts it on screen. Init, a balance change and a purchase
 * that goes through all lead to UpdateBoard, which redraws the three rows and the hire button. The
 * panel keeps no copy of prices or unlocks, so a redraw is enough to bring it up to date.
 */
#include "ui/panels/WinePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/Bar.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"
#include "ui/audio/GameSounds.h"
#include "ui/panels/FoodItem.h"
#include "ui/panels/PanelLook.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/Shop.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;
using game::WineType;

void WinePopup::Build(GameObject& root) {
  GameObject& panel = PanelLook::Dialog(root, "drinks", {1000, 1060});
  auto& self = root.AddComponent<WinePopup>();
  GameObject& frame = UIStyle::Place(panel, "Portrait", {0.5f, 0.5f}, {-280, 270}, {220, 220}).gameObject();
  UIStyle::Sliced(frame, "Shape/Circle", UIStyle::kBlue, 0).SetRaycastTarget(false);
  self.profilePicture = &PanelLook::Picture(frame, "Picture", {0, 0}, {196, 196});
  UIText& name = PanelLook::FitLabel(panel, "Barman", foundation::LocalizedUtil::T("bartender_1"), 46, UIStyle::kInk,
                                     {150, 320}, {520, 70});
  name.SetBold(true);
  name.SetAlignment(TextAlignment::Left);
  BaseButton& hire = PanelLook::HireButton(panel, "UnlockBarMan", {150, 220}, {420, 100});
  WinePopup* popup = &self;
  hire.button()->OnClick().AddListener([popup] { popup->AskUnlockBarMan(); });
  self.unlockButton = &hire;
  for (int i = 0; i < 3; ++i) {
    // The rows are 190 apart: y is 60, -130 and -320.
    GameObject& row = UIStyle::Place(panel, "Wine" + std::to_string(i + 1), {0.5f, 0.5f},
                                     {0, 60 - 190 * static_cast<float>(i)}, {FoodItem::kWidth, FoodItem::kHeight})
                          .gameObject();
    FoodItem& item = FoodItem::Build(row);
    self.wines[static_cast<std::size_t>(i)] = &item;
    // The row index doubles as the wine type, here and in UpdateBoard, so the three wines must
    // have the values 0, 1 and 2 in row order.
    const auto type = static_cast<WineType>(i);
    item.unlockButton->button()->OnClick().AddListener([popup, type] { popup->Upgrade(type); });
    item.upgradeButton->button()->OnClick().AddListener([popup, type] { popup->Upgrade(type); });
  }
}

WinePopup* WinePopup::Show(World& world, game::Restaurant& restaurant) {
  auto* popup = PanelTemplates::Prepare<WinePopup>(world, kPath);
  if (!popup) return nullptr;
  popup->Init(restaurant);
  PanelTemplates::Show(world, kPath);
  return popup;
}

// Null both when the restaurant is gone and when it has no bar, so callers test one pointer.
game::Bar* WinePopup::bar() const {
  game::Restaurant* restaurant = _restaurant.get();
  return restaurant ? restaurant->bar.get() : nullptr;
}

void WinePopup::Init(game::Restaurant& restaurant) {
  _restaurant = &restaurant;
  if (game::Bar* b = bar())
    if (UIImage* p = profilePicture.get()) p->SetSprite(b->scriptConfg.profilePicture);
  if (game::GameController* controller = Shop::Controller(world())) _balance.Watch(*controller, [this] { UpdateBoard(); });
  UpdateBoard();
}

void WinePopup::UpdateBoard() {
  game::Bar* b = bar();
  if (!b) return;
  for (int i = 0; i < 3; ++i)
    if (FoodItem* item = wines[static_cast<std::size_t>(i)].get()) UpdateItem(static_cast<WineType>(i), *item);
  if (BaseButton* hire = unlockButton.get()) {
    // Once the barman is hired the button is hidden, and its price and state are no longer
    // updated.
    hire->gameObject().SetActive(!b->IsUnlocked());
    if (game::GameController* controller = Shop::Controller(world()); controller && !b->IsUnlocked()) {
      hire->SetInteractable(
          controller->UpgradeServices().OfferBarMan(_restaurant->ID).AffordableWith(Shop::Balance(world())));
      if (UIText* price = hire->buttonText.get()) price->SetText(Shop::Price(b->BarManConfigs().UnlockCost));
    }
  }
}

void WinePopup::UpdateItem(WineType type, FoodItem& item) {
  game::Bar* b = bar();
  game::GameController* controller = Shop::Controller(world());
  if (!b || !controller) return;
  // Without a barman the row gets only the lock text and the lock; its offer, price and icon are
  // left untouched.
  if (!b->IsUnlocked()) {
    item.SetLockText(foundation::LocalizedUtil::T("unlock_barman"));
    item.SetChefLock(true);
    return;
  }
  // Clears the lock of an earlier draw, since the same rows are redrawn after the barman is hired.
  item.SetChefLock(false);
  const game::BarManConfigs& configs = b->BarManConfigs();
  item.SetIntercable(controller->UpgradeServices().OfferWine(_restaurant->ID, type).AffordableWith(Shop::Balance(world())));
  // A value of 12500 shows as $12.5K.
  item.SetLevelAndPrice("", "$" + Shop::Price(configs.GetValueByWineType(type)));
  item.SetIconAndName(b->scriptConfg.GetSpriteByType(type), b->scriptConfg.GetNameByType(type));
  // A wine that is already unlocked has no cost left to show, so the row is finished here.
  if (b->GetIsUnlockByType(type)) {
    item.SetButtonState(ButtonState::Full);
    return;
  }
  item.SetButtonState(b->CheckIsLastLock(type) ? ButtonState::LastFoodLock : ButtonState::Lock);
  item.SetCost(Shop::Price(configs.GetUnlockCostByWineType(type)));
}

void WinePopup::Upgrade(WineType type) {
  game::GameController* controller = Shop::Controller(world());
  game::Restaurant* restaurant = _restaurant.get();
  if (!controller || !restaurant) return;
  // Buy reports the result, so the lambda has run by the time it returns and may capture the
  // locals by reference. Only a purchase that went through redraws the board.
  if (Shop::Buy("wine " + std::string(game::WineTypeName(type)),
                [&] { controller->UpgradeServices().UnlockWine(restaurant->ID, type); }, GameSounds::kUnlock))
    UpdateBoard();
}

void WinePopup::AskUnlockBarMan() {
  game::Bar* b = bar();
  game::Restaurant* restaurant = _restaurant.get();
  if (!b || !restaurant || b->IsUnlocked()) return;
  // The player's answer can come after this call has returned, so the callbacks carry the id by
  // value and the panel as a Ref that may be null by then. The world is held by reference and must
  // outlive them.
  Ref<WinePopup> self = this;
  const std::string id = restaurant->ID;
  World& w = world();
  auto redraw = [self] {
    if (WinePopup* p = self.get()) p->UpdateBoard();
  };
  Shop::AskToUnlock(
      w, "barman", b->BarManConfigs().UnlockCost,
      [&w, id, redraw] {
        if (game::GameController* controller = Shop::Controller(w)) controller->UpgradeServices().UnlockBarMan(id);
        // Not reached when the hire throws, so a refused hire leaves the board as it was.
        redraw();
      },
      [&w, id, redraw] {
        // The barman comes only when the video reports it was watched; the popup closes now.
        if (game::GameController* controller = Shop::Controller(w))
          controller->UpgradeServices().AdUnlockBarMan(id, false, redraw);
      });
}

}  // namespace ui
