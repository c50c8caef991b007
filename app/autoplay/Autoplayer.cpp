/*
 * Plays by greed: it estimates how much income each purchase on offer would add, buys the best
 * value for money and repeats until nothing is worth buying now. Evaluate fills a cached list of
 * choices, Next picks from it for a given balance, and Decide buys and marks the list stale so
 * that the next round rebuilds it. Purchases, samples and affordability go to the timeline.
 */
#include "app/autoplay/Autoplayer.h"

#include <algorithm>
#include <limits>
#include <map>

#include "app/autoplay/IncomeModel.h"
#include "app/autoplay/PurchaseCatalog.h"
#include "engine/core/Log.h"
#include "foundation/GameError.h"
#include "game/GameController.h"
#include "game/Restaurant.h"

namespace app {
namespace {

// Income added per unit of price; a free purchase that adds anything comes first.
double Ratio(double gain, double price) {
  return price > 0 ? gain / price : std::numeric_limits<double>::infinity();
}

}  // namespace

Autoplayer::Autoplayer(game::GameController& controller, AutoplayTimeline& timeline, Listener onPurchase)
    : _controller(&controller), _timeline(&timeline), _onPurchase(std::move(onPurchase)) {}

void Autoplayer::Evaluate() {
  _choices.clear();
  // Stays infinite when nothing is allowed, so no balance then counts as enough in Decide.
  _cheapestAllowed = std::numeric_limits<double>::infinity();
  std::map<std::string, double, std::less<>> incomeNow;  // per restaurant, worked out once
  for (Purchase& purchase : PurchaseCatalog::List(*_controller)) {
    const game::UpgradeOffer offer = purchase.offer();
    if (!offer.Allowed()) continue;
    // Taken before the gain is known, so an allowed purchase that adds no income still counts as
    // affordable.
    _cheapestAllowed = std::min(_cheapestAllowed, offer.price);
    game::Restaurant& r = _controller->GetRestaurantById(purchase.restaurantID);
    game::RestaurantData state = r.GetData();
    auto now = incomeNow.find(purchase.restaurantID);
    // Must be estimated before the purchase is applied to state, or the gain would come out as
    // zero.
    if (now == incomeNow.end()) now = incomeNow.emplace(purchase.restaurantID, IncomeModel::Estimate(r, state).Income()).first;
    Choice choice{std::move(purchase), offer.price, 0, offer.price};
    // A purchase may pay off only after a run of steps, so the whole run's gain is judged against
    // the run's price, while price remains what the next step costs.
    if (choice.purchase.applyRun && choice.purchase.runPrice > offer.price) {
      choice.purchase.applyRun(state);
      choice.judgedPrice = choice.purchase.runPrice;
    } else {
      choice.purchase.apply(state);
    }
    choice.gain = IncomeModel::Estimate(r, state).Income() - now->second;
    // Keeping only positive gains also lets Next divide by the gain.
    if (choice.gain > 0) _choices.push_back(std::move(choice));
  }
  _income = EstimatedIncome();
  _evaluated = true;
}

const Autoplayer::Choice* Autoplayer::Next(double balance) const {
  const Choice* best = nullptr;
  const Choice* bestAffordable = nullptr;
  const auto better = [](const Choice& a, const Choice* b) {
    return !b || Ratio(a.gain, a.judgedPrice) > Ratio(b->gain, b->judgedPrice);
  };
  for (const Choice& choice : _choices) {
    if (balance >= choice.price && better(choice, bestAffordable)) bestAffordable = &choice;
    if (better(choice, best)) best = &choice;
  }
  // Returns null when there are no choices, or the best one when the balance covers it.
  if (!best || balance >= best->price) return best;
  if (!bestAffordable) return nullptr;
  // Saving for the best takes this long; a purchase that earns its price back sooner is worth it.
  const double saving = _income > 0 ? (best->price - balance) / _income : std::numeric_limits<double>::infinity();
  // With balance 100, income 10/s and a best choice at 400, saving takes 30 s. An affordable one
  // at 50 adding 2/s repays itself in 25 s, so it is bought first.
  return bestAffordable->judgedPrice / bestAffordable->gain < saving ? bestAffordable : nullptr;
}

void Autoplayer::Decide(double time) {
  game::MoneyServices& money = _controller->MoneyServices();
  for (;;) {
    if (!_evaluated) Evaluate();
    const Choice* choice = Next(money.Value());
    if (!choice) break;
    try {
      choice->purchase.buy();
    } catch (const foundation::GameError& refused) {
      // The offer and the purchase disagree: a fault worth a line, not the end of the run.
      engine::Log::Error("autoplay: ", choice->purchase.name, " was refused: ", refused.what());
      // Without leaving the loop, the unchanged list would offer the same refused purchase
      // forever.
      break;
    }
    _evaluated = false;  // only purchases change what is on offer and what it is worth
    // choice points into the list that Evaluate clears, so the record is made before the next
    // round.
    AutoplayTimeline::PurchaseRecord record{time, choice->purchase.restaurantID, choice->purchase.name,
                                            choice->price, money.Value()};
    if (_onPurchase) _onPurchase(record);
    _timeline->AddPurchase(std::move(record));
  }
  // Judged on the balance left after this decision's purchases.
  _timeline->NoteAffordable(time, money.Value() >= _cheapestAllowed);
}

double Autoplayer::EstimatedIncome() const {
  double income = 0;
  for (const auto& r : _controller->restaurants) income += IncomeModel::Estimate(*r, r->GetData()).Income();
  return income;
}

void Autoplayer::Sample(double time) {
  double measured = 0;
  for (const auto& r : _controller->restaurants) measured += r->SecondRate();
  _timeline->AddSample({time, _controller->MoneyServices().Value(), measured, EstimatedIncome()});
}

}  // namespace app
