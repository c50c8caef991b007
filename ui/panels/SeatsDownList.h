// The seats list: the restaurant's open seats out of 32 ("{0}/32") and the price of the
// next one, bought straight from the list: the camera glides to the new seat and its
// effect plays there.
#pragma once

#include <string>

#include "ui/panels/DirectBuyList.h"

namespace ui {

class SeatsDownList : public DirectBuyList {
 public:
  static constexpr int kSeatCount = 32;
  static constexpr float kCameraSeconds = 0.3f;

  // The template of the effect played on a newly bought seat (none when empty).
  std::string FX;

  // Builds the list as a strip on list (see UpgradeDownList::Build) and returns it.
  static SeatsDownList& Build(engine::GameObject& list);
  // Hangs the list under a handle of the main screen (see UpgradeDownList::Hang).
  static SeatsDownList& Hang(engine::GameObject& handle);

  // The tutorial buys its fixed seat with isTutorial.
  void OnUpgradeClick(bool isTutorial);
  using DirectBuyList::OnUpgradeClick;

 protected:
  game::UpgradeOffer Offer() const override;
  bool AtMax() const override;
  double NextCost() const override;
  std::string LevelText() const override;
  void Buy() override;
  const char* What() const override { return "seat"; }
  std::string_view Sound() const override;

 private:
  int LockedSeats() const;
  bool _tutorial = false;
};

}  // namespace ui
