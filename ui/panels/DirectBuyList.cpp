/*
 * Runs the shared part of a drop-down list that sells its next step directly, leaving the offer,
 * price, texts and purchase itself to the derived class's overrides. BuildLook must have filled
 * the references and Init must have set the restaurant before anything is drawn; until then the
 * update methods do little or nothing. UpdateBoard handles level, price and full badge, while
 * UpdateRedPoint and UpdateButton handle affordability. A click buys and then runs all three.
 */
#include "ui/panels/DirectBuyList.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/panels/DownListInactiveClose.h"
#include "ui/panels/PanelLook.h"
#include "ui/panels/Shop.h"
#include "ui/panels/UpgradeDownList.h"
#include "ui/widgets/BaseButton.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

void DirectBuyList::BuildLook(UpgradeDownList& downList, DirectBuyList& panel) {
  auto& idle = downList.gameObject().AddComponent<DownListInactiveClose>();
  GameObject& body = *downList.body;
  const Vec2 size = downList.bodySize;
  GameObject& block = UIStyle::Stretch(body, "Upgrade").gameObject();
  BaseButton& buy = PanelLook::BuyButton(block, "Buy", {0, 0}, size, UIStyle::kGreen);
  DirectBuyList* self = &panel;
  DownListInactiveClose* keep = &idle;
  buy.button()->OnClick().AddListener([self, keep] {
    // The idle timer restarts before the purchase, so even a refused click keeps the list open.
    keep->SetActive();
    self->OnUpgradeClick();
  });
  panel.downList = &downList;
  panel.upgradeBlock = &block;
  panel.upgradeButton = &buy;
  panel.upgradeLabel = buy.buttonText.get();
  panel.maxLevelBlock = &PanelLook::Badge(body, "Max", foundation::LocalizedUtil::T("full"), {0, 0}, size, UIStyle::kBlue);
  panel.maxLevelBlock->SetActive(false);
}

void DirectBuyList::Awake() { Watch(); }

void DirectBuyList::Watch() {
  // A balance change alters what can be afforded, not the level or the price, so the callback
  // leaves UpdateBoard out.
  if (game::GameController* controller = Shop::Controller(world())) _balance.Watch(*controller, [this] {
      UpdateRedPoint();
      UpdateButton();
    });
}

void DirectBuyList::Init(game::Restaurant& restaurant) {
  currentRestaurant = &restaurant;
  // Awake cannot subscribe when no controller exists yet; this second try makes up for it and is
  // skipped once a watch is running.
  if (!_balance.watching()) Watch();
  UpdateBoard();
  UpdateRedPoint();
  UpdateButton();
}

// The restaurant is tested first, so Offer is not asked for without one.
bool DirectBuyList::Affordable() const { return currentRestaurant && Offer().AffordableWith(Shop::Balance(world())); }

void DirectBuyList::UpdateBoard() {
  game::Restaurant* restaurant = currentRestaurant.get();
  if (!restaurant) return;
  if (UpgradeDownList* list = downList.get()) {
    list->SetIntractable(!restaurant->IsLock());
    if (UIText* level = list->levelLabel.get())
      level->SetText(restaurant->IsLock() ? std::string(UpgradeDownList::kNone) : LevelText());
  }
  const bool atMax = AtMax();
  if (GameObject* o = upgradeBlock.get()) o->SetActive(!atMax);
  if (GameObject* o = maxLevelBlock.get()) o->SetActive(atMax);
  // At the top level the label is hidden with its block, so NextCost is not called for a step that
  // does not exist.
  if (UIText* label = upgradeLabel.get(); label && !atMax) {
    // A locked restaurant has nothing to buy here until it opens.
    if (restaurant->IsLock()) {
      label->SetText(std::string(UpgradeDownList::kNone));
      return;
    }
    // A price the configuration lacks is logged and shown as none; the button stays off.
    try {
      label->SetText(Shop::Price(NextCost()));
    } catch (const std::exception& e) {
      Log::Error("the ", What(), " list has no price: ", e.what());
      label->SetText(std::string(UpgradeDownList::kNone));
    }
  }
}

void DirectBuyList::UpdateRedPoint() {
  game::Restaurant* restaurant = currentRestaurant.get();
  UpgradeDownList* list = downList.get();
  if (!restaurant || !list || !list->redPoint) return;
  // The lock is tested before the offer, so a locked restaurant shows no red point whatever the
  // balance.
  list->redPoint->SetActive(!restaurant->IsLock() && Affordable());
}

void DirectBuyList::UpdateButton() {
  if (BaseButton* b = upgradeButton.get()) b->SetInteractable(Affordable());
}

void DirectBuyList::OnUpgradeClick() {
  if (!currentRestaurant) return;
  Shop::Buy(What(), [this] { Buy(); }, Sound());
  UpdateBoard();
  UpdateRedPoint();
  UpdateButton();
}

}  // namespace ui
