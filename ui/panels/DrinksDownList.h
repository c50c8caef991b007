// The drinks list: how many of the bar's three wines are unlocked ("{0}/3"), a red point
// while the next wine can be unlocked now, and the button that opens the drinks panel.
#pragma once

#include "ui/panels/PopupDownList.h"

namespace ui {

class DrinksDownList : public PopupDownList {
 public:
  static DrinksDownList& Build(engine::GameObject& list);
  // Hangs the list under a handle of the main screen (see UpgradeDownList::Hang).
  static DrinksDownList& Hang(engine::GameObject& handle);
  int CalcLevel() const override;

 protected:
  bool CanBuyAny() const override;
  std::string LevelText(int level) const override;
  void OpenPanel(game::Restaurant& restaurant) override;
};

}  // namespace ui
