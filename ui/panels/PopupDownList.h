// The drop-down lists that open a panel (dishes, drinks): the progress on the handle
// (none while the restaurant is locked), refreshed once a second, a red point while something can be bought now (on every
// change of the balance and of the restaurant), and a button that opens the panel.
// The list is usable only while its restaurant is open.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/panels/BalanceWatch.h"

namespace engine {
class GameObject;
}

namespace game {
class Restaurant;
}

namespace ui {

class UpgradeDownList;

class PopupDownList : public engine::Component {
 public:
  static constexpr float kLabelSeconds = 1;

  engine::Ref<UpgradeDownList> downList;
  engine::Ref<game::Restaurant> restaurant;

  // Fills the list's body with an open button captioned with the text of buttonKey and
  // wires it to panel, a component of the list's object.
  static void BuildLook(UpgradeDownList& downList, const char* buttonKey, PopupDownList& panel);

  void Init(game::Restaurant& restaurant);
  void UpdateRedPoint();
  // Opens the panel for the restaurant.
  void OnUnlockClick();
  // The progress the label shows.
  virtual int CalcLevel() const = 0;

 protected:
  // Whether one purchase of the panel can be made now.
  virtual bool CanBuyAny() const = 0;
  virtual std::string LevelText(int level) const = 0;
  virtual void OpenPanel(game::Restaurant& restaurant) = 0;

  void Awake() override;
  void Update() override;

 private:
  void Watch();
  void ShowLevel();

  static constexpr int kLockedLevel = -2;  // shown as UpgradeDownList::kNone

  BalanceWatch _balance;
  float _sinceLabel = 0;
  int _shownLevel = -1;  // none yet
};

}  // namespace ui
