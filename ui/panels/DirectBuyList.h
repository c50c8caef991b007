// The drop-down lists that buy straight from the list (speed, seats): the price of the next
// purchase on a buy button, or the full badge at the top; the button and the red point
// follow the upgrade service's offer on every change of the balance.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/upgrade/UpgradeOffer.h"
#include "ui/panels/BalanceWatch.h"

namespace engine {
class GameObject;
class UIText;
}  // namespace engine

namespace game {
class Restaurant;
}

namespace ui {

class BaseButton;
class DownListInactiveClose;
class UpgradeDownList;

class DirectBuyList : public engine::Component {
 public:
  engine::Ref<UpgradeDownList> downList;
  engine::Ref<BaseButton> upgradeButton;
  engine::Ref<engine::GameObject> upgradeBlock, maxLevelBlock;
  engine::Ref<engine::UIText> upgradeLabel;
  engine::Ref<game::Restaurant> currentRestaurant;

  // Fills the list's body (a buy button, the full badge) and wires it to panel, a
  // component of the list's object.
  static void BuildLook(UpgradeDownList& downList, DirectBuyList& panel);

  void Init(game::Restaurant& restaurant);
  void UpdateBoard();
  void UpdateRedPoint();
  void UpdateButton();
  void OnUpgradeClick();

 protected:
  // The offer of the next purchase, whether none is left, its price and the level text.
  virtual game::UpgradeOffer Offer() const = 0;
  virtual bool AtMax() const = 0;
  virtual double NextCost() const = 0;
  virtual std::string LevelText() const = 0;
  // Buys it (throws the service's refusal) and shows what was bought.
  virtual void Buy() = 0;
  virtual const char* What() const = 0;
  virtual std::string_view Sound() const = 0;

  bool Affordable() const;
  void Awake() override;

 private:
  void Watch();

  BalanceWatch _balance;
};

}  // namespace ui
