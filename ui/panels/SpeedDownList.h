// The speed list: the restaurant's speed level ("x{0}") and the price of the next one,
// bought straight from the list with the ring's effect and the speed-up sound.
#pragma once

#include "ui/panels/DirectBuyList.h"

namespace ui {

class SpeedDownList : public DirectBuyList {
 public:
  // Builds the list as a strip on list (see UpgradeDownList::Build) and returns it.
  static SpeedDownList& Build(engine::GameObject& list);
  // Hangs the list under a handle of the main screen (see UpgradeDownList::Hang).
  static SpeedDownList& Hang(engine::GameObject& handle);

 protected:
  game::UpgradeOffer Offer() const override;
  bool AtMax() const override;
  double NextCost() const override;
  std::string LevelText() const override;
  void Buy() override;
  const char* What() const override { return "speed"; }
  std::string_view Sound() const override;
};

}  // namespace ui
