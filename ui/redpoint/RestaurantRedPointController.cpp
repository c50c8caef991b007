/*
 * Keeps the cheapest allowed price of each kind of purchase and turns a balance into flags by
 * comparing. RefreshPrices does the asking and Evaluate just compares, so a changed offer does not
 * reach the flags until RefreshPrices has run and Evaluate after it. The constructor runs both in
 * that order, which leaves valid flags for markers that bind straight after.
 */
#include "ui/redpoint/RestaurantRedPointController.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "game/CookHearth.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/upgrade/UpgradeServices.h"

namespace ui {
namespace {

// No finite balance reaches infinity, so a kind with nothing on offer stays hidden, and std::min
// drops it beside a real price.
constexpr double kNone = std::numeric_limits<double>::infinity();

using game::BarManAttribute;
using game::CookHearthBuffType;
using game::FoodType;
using game::UpgradeOffer;
using game::WineType;

// The price of an allowed offer, else infinity. A lookup that fails (a configuration
// that does not price a level) is logged and counts as nothing to buy.
template <typename Ask>
double PriceOf(const std::string& id, Ask&& ask) {
  try {
    const UpgradeOffer offer = ask();
    return offer.Allowed() ? offer.price : kNone;
  } catch (const std::exception& error) {
    engine::Log::Warning("red points of " + id + ": an offer failed (" + error.what() + "); nothing shown for it");
    return kNone;
  }
}

}  // namespace

RestaurantRedPointController::RestaurantRedPointController(game::Restaurant& restaurant,
                                                           game::GameController& gameController)
    : _restaurant(&restaurant), _gameController(&gameController), _id(restaurant.ID) {
  RefreshPrices();
  Evaluate(gameController.MoneyServices().Value());
}

void RestaurantRedPointController::RefreshPrices() {
  const game::UpgradeServices& s = _gameController->UpgradeServices();
  const std::string& id = _id;
  // Built apart and stored at the end, so an exception on the way leaves the previous prices in
  // place. The values follow the order of the struct's fields.
  Prices p{kNone, kNone, kNone, kNone, kNone, kNone, kNone, {kNone, kNone, kNone}};
  p.speed = PriceOf(id, [&] { return s.OfferSpeed(id); });
  p.seats = PriceOf(id, [&] { return s.OfferSeats(id); });
  for (int chef = 0; chef < kChefs; ++chef) {
    double& own = p.chefAt[static_cast<std::size_t>(chef)];
    if (!_restaurant->GetCookHearthByIndex(chef).IsUnlocked()) {
      // A chef not hired yet is offered by his hire alone, in the food list and over him.
      own = PriceOf(id, [&] { return s.OfferChef(id, chef); });
      // A hire counts towards foods and his own marker, not towards p.chef, so ShowChef stays
      // about chefs already hired.
      p.foods = std::min(p.foods, own);
      continue;
    }
    for (FoodType food : {FoodType::Food1, FoodType::Food2, FoodType::Food3, FoodType::Food4})
      p.foods = std::min(p.foods, PriceOf(id, [&] { return s.OfferFood(id, chef, food); }));
    // Dishes do not touch own: the marker over a hired chef speaks for his attributes alone.
    for (CookHearthBuffType type : {CookHearthBuffType::Color, CookHearthBuffType::Flavor, CookHearthBuffType::Taste})
      own = std::min(own, PriceOf(id, [&] { return s.OfferChefAttribute(id, chef, type); }));
    p.chef = std::min(p.chef, own);
  }
  for (WineType wine : {WineType::Wine1, WineType::Wine2, WineType::Wine3}) {
    if (_restaurant->Bar().GetIsUnlockByType(wine)) continue;  // the offer does not ask
    p.drinks = std::min(p.drinks, PriceOf(id, [&] { return s.OfferWine(id, wine); }));
  }
  p.barMan = PriceOf(id, [&] { return s.OfferBarMan(id); });
  for (BarManAttribute type : {BarManAttribute::Flavor, BarManAttribute::Taste})
    p.barMan = std::min(p.barMan, PriceOf(id, [&] { return s.OfferBarAttribute(id, type); }));
  p.unlock = PriceOf(id, [&] { return s.OfferRestaurant(id); });
  _prices = p;
}

void RestaurantRedPointController::Evaluate(double balance) {
  const Prices& p = _prices;
  ShowSpeed.Value(balance >= p.speed);
  ShowSeats.Value(balance >= p.seats);
  ShowFoods.Value(balance >= p.foods);
  ShowDrinks.Value(balance >= p.drinks);
  ShowChef.Value(balance >= p.chef);
  ShowBarMan.Value(balance >= p.barMan);
  ShowUnlock.Value(balance >= p.unlock);
  for (std::size_t chef = 0; chef < _showChefAt.size(); ++chef) _showChefAt[chef].Value(balance >= p.chefAt[chef]);
  // chefAt can be left out, as its prices already went into foods or chef. With foods at 50, the
  // other kinds at 80 or more and a balance of 60, ShowFoods and ShowRestaurant hold and ShowSpeed
  // does not.
  const double cheapest = std::min({p.speed, p.seats, p.foods, p.drinks, p.chef, p.barMan, p.unlock});
  ShowRestaurant.Value(balance >= cheapest);
}

}  // namespace ui
