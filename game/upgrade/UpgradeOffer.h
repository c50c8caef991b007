// One purchase as the upgrade service sees it before buying: the rule that refuses it, or
// its price (the money check comes only when it is bought).
#pragma once

#include <string>

namespace game {

struct UpgradeOffer {
  std::string refusal;  // the refusal's exact message; empty when the purchase is allowed
  double price = 0;     // set only when allowed

  static UpgradeOffer Refuse(std::string message) { return {std::move(message), 0}; }
  static UpgradeOffer At(double price) { return {{}, price}; }

  bool Allowed() const { return refusal.empty(); }
  // Allowed, and this balance pays for it (a balance equal to the price is enough).
  bool AffordableWith(double balance) const { return Allowed() && balance >= price; }
};

}  // namespace game
