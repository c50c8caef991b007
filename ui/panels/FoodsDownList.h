// The dishes list: the sum of the restaurant's dish levels ("{0}/48"), a red point while a
// dish of a hired chef can be bought now, and the button that opens the food panel.
#pragma once

#include "ui/panels/PopupDownList.h"

namespace ui {

class FoodsDownList : public PopupDownList {
 public:
  static FoodsDownList& Build(engine::GameObject& list);
  // Hangs the list under a handle of the main screen (see UpgradeDownList::Hang).
  static FoodsDownList& Hang(engine::GameObject& handle);
  int CalcLevel() const override;

 protected:
  bool CanBuyAny() const override;
  std::string LevelText(int level) const override;
  void OpenPanel(game::Restaurant& restaurant) override;
};

}  // namespace ui
