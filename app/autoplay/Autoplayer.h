// The headless player: an attentive player who only buys. At each decision it judges every
// purchase on offer by the income it adds per unit of price (IncomeModel), and buys the
// best one as soon as the balance pays for it. While saving up for it, it still buys the
// best affordable one when that pays for itself sooner than the saving would take.
#pragma once

#include <functional>
#include <optional>

#include "app/autoplay/AutoplayTimeline.h"
#include "app/autoplay/Purchase.h"

namespace game {
class GameController;
}

namespace app {

class Autoplayer {
 public:
  // Told of every purchase as it is made.
  using Listener = std::function<void(const AutoplayTimeline::PurchaseRecord&)>;

  Autoplayer(game::GameController& controller, AutoplayTimeline& timeline, Listener onPurchase = {});

  // Buys while the best purchase is affordable, then notes what could be afforded.
  void Decide(double time);
  // Adds a sample of the balance and the income now.
  void Sample(double time);

  // The player's estimate of the chain's income per second now.
  double EstimatedIncome() const;

 private:
  struct Choice {
    Purchase purchase;
    double price;
    double gain;         // money per second more, once judgedPrice is spent
    double judgedPrice;  // the price, or that of the whole run it begins
  };
  // What to buy now, if anything, and whether any purchase at all is affordable.
  std::optional<Choice> Next(double balance, bool& anyAffordable) const;

  game::GameController* _controller;
  AutoplayTimeline* _timeline;
  Listener _onPurchase;
};

}  // namespace app
