// The headless player: an attentive player who only buys. At each decision it judges every
// purchase on offer by the income it adds per unit of price (IncomeModel), and buys the
// best one as soon as the balance pays for it. While saving up for it, it still buys the
// best affordable one when that pays for itself sooner than the saving would take.
#pragma once

#include <functional>
#include <vector>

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
  // Judges everything on offer. Only a purchase changes the result, so it is kept until then.
  void Evaluate();
  // What to buy now with this balance, if anything (one of _choices).
  const Choice* Next(double balance) const;

  game::GameController* _controller;
  AutoplayTimeline* _timeline;
  Listener _onPurchase;
  bool _evaluated = false;
  std::vector<Choice> _choices;  // the purchases on offer that would add income
  double _cheapestAllowed = 0;   // the lowest price of anything on offer
  double _income = 0;            // the estimated income when they were judged
};

}  // namespace app
