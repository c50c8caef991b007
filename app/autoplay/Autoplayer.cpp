#include "app/autoplay/Autoplayer.h"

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

std::optional<Autoplayer::Choice> Autoplayer::Best(double balance, bool& anyAffordable) const {
  anyAffordable = false;
  std::map<std::string, double, std::less<>> incomeNow;  // per restaurant, worked out once
  std::optional<Choice> best;
  for (Purchase& purchase : PurchaseCatalog::List(*_controller)) {
    const game::UpgradeOffer offer = purchase.offer();
    if (!offer.Allowed()) continue;
    anyAffordable = anyAffordable || offer.AffordableWith(balance);
    game::Restaurant& r = _controller->GetRestaurantById(purchase.restaurantID);
    game::RestaurantData state = r.GetData();
    auto now = incomeNow.find(purchase.restaurantID);
    if (now == incomeNow.end()) now = incomeNow.emplace(purchase.restaurantID, IncomeModel::Estimate(r, state).Income()).first;
    purchase.apply(state);
    const double gain = IncomeModel::Estimate(r, state).Income() - now->second;
    if (gain <= 0) continue;
    if (!best || Ratio(gain, offer.price) > Ratio(best->gain, best->price))
      best = Choice{std::move(purchase), offer.price, gain};
  }
  return best;
}

void Autoplayer::Decide(double time) {
  game::MoneyServices& money = _controller->MoneyServices();
  bool anyAffordable = false;
  for (std::optional<Choice> choice = Best(money.Value(), anyAffordable);
       choice && money.Value() >= choice->price; choice = Best(money.Value(), anyAffordable)) {
    try {
      choice->purchase.buy();
    } catch (const foundation::GameError& refused) {
      // The offer and the purchase disagree: a fault worth a line, not the end of the run.
      engine::Log::Error("autoplay: ", choice->purchase.name, " was refused: ", refused.what());
      break;
    }
    AutoplayTimeline::PurchaseRecord record{time, choice->purchase.restaurantID, choice->purchase.name,
                                            choice->price, money.Value()};
    if (_onPurchase) _onPurchase(record);
    _timeline->AddPurchase(std::move(record));
  }
  _timeline->NoteAffordable(time, anyAffordable);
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
