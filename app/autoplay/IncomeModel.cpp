/*
 * Estimates a restaurant's income per second from a saved state instead of from the running game.
 * Estimate first adds up what the hired chefs and the barman make, then works out how long a visit
 * takes and so how many customers the seats can turn over. It returns the two sides separately,
 * and Income blends them into one figure. Nothing is stored or changed, so a caller can compare
 * two states by estimating each.
 */
#include "app/autoplay/IncomeModel.h"

#include <algorithm>
#include <cmath>

#include "game/CookHearth.h"
#include "game/PlateComposer.h"
#include "game/Restaurant.h"
#include "game/assets/ClientTemplates.h"

namespace app {
namespace {

using game::BarManAttribute;
using game::CookHearthBuffType;

// The chef's attribute factor: 1 without attributes, else the sum of the three values.
float ChefFactor(const game::CookHearthConfigs& config, const game::CookHearthData& c) {
  // Once one attribute has a level, the values of all three count, including those the
  // configuration gives for level 0.
  if (c.ColorLevel + c.FlavorLevel + c.TasteLevel == 0) return 1;
  return config.GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Color, c.ColorLevel) +
         config.GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Flavor, c.FlavorLevel) +
         config.GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Taste, c.TasteLevel);
}

// The worth of one glass, as Bar::WineValue reckons it.
double GlassWorth(const game::BarManConfigs& config, const game::BarData& b) {
  // Only the best unlocked wine counts. Wine1 is the fallback, without a look at its own flag.
  const game::WineType best = b.IsUnlockWine3   ? game::WineType::Wine3
                              : b.IsUnlockWine2 ? game::WineType::Wine2
                                                : game::WineType::Wine1;
  const double value = config.GetValueByWineType(best);
  if (b.FlavorLevel + b.TasteLevel == 0) return value;
  return value * static_cast<double>(config.GetBuffByManAttributeAndLevel(BarManAttribute::Flavor, b.FlavorLevel) +
                                     config.GetBuffByManAttributeAndLevel(BarManAttribute::Taste, b.TasteLevel));
}

// Courses a customer is served on average: as many as it wants (chance), but no more
// plates than it eats and glasses than it drinks, and no glass while the bar is closed.
double MeanCourses(bool barOpen) {
  double sum = 0;
  // A look with chance 3, eatChance 2 and drinkChance 2 counts 3 courses with the bar open and 2
  // with it closed.
  for (const auto& look : game::ClientTemplates::Looks())
    sum += std::min(look.chance, look.eatChance + (barOpen ? look.drinkChance : 0));
  return sum / static_cast<double>(game::ClientTemplates::Looks().size());
}

}  // namespace

double IncomeEstimate::Income() const {
  // A side at zero would make the negative power infinite, and without one side nothing is earned
  // anyway.
  if (supply <= 0 || demand <= 0) return 0;
  // Two equal sides of 100 give about 84, while 100 against 200 gives about 98.5: the further
  // apart they are, the closer the result comes to the lesser.
  return std::pow(std::pow(supply, -kSharpness) + std::pow(demand, -kSharpness), -1 / kSharpness);
}

IncomeEstimate IncomeModel::Estimate(const game::Restaurant& r, const game::RestaurantData& state) {
  // A locked restaurant has zero on both sides, so opening it is judged by its whole income.
  if (state.IsLock) return {};
  const game::SpeedConfig speeds = r.SpeedConfigs().GetConfigByLevel(state.SpeedLevel);
  const auto& configs = r.RestaurantConfig().CookHearthConfigs;
  double plates = 0, foodWorth = 0, items = 0;  // per second
  for (std::size_t i = 0; i < configs.size(); ++i) {
    const game::CookHearthData& c = state.CookHearthDatas[i];
    if (c.CookHearthState != game::CookHearthState::Unlock) continue;
    // The dish levels come from state and not from the live chef, so that levels not yet bought
    // can be judged.
    const game::PlatePlan plan = game::PlateComposer::Compose(
        r.GetCookHearthByIndex(static_cast<int>(i)).config, {c.Food1Level, c.Food2Level, c.Food3Level, c.Food4Level},
        [&](game::FoodType t) { return configs[i].GetValueByFoodType(t); }, ChefFactor(configs[i], c));
    double worth = 0;
    for (const auto& item : plan.items) worth += item.food.Value;
    plates += speeds.ChefSpeed;
    foodWorth += worth * speeds.ChefSpeed;
    items += static_cast<double>(plan.items.size()) * speeds.ChefSpeed;
  }
  const bool bar = state.BarData.BarState == game::BarState::Unlock;
  const double glasses = bar ? speeds.BarManSpeed : 0;
  const double wineWorth = bar ? GlassWorth(r.RestaurantConfig().BarManConfigs, state.BarData) * glasses : 0;
  IncomeEstimate estimate;
  estimate.supply = foodWorth + wineWorth;
  // Demand stays 0 here, and so does Income. The return also guards the divisions below by the
  // courses made and by both client speeds.
  if (plates + glasses <= 0 || speeds.ClientMoveSpeed <= 0 || speeds.ClientEatSpeed <= 0) return estimate;

  // A course is a plate or a glass, in the proportion they are made.
  const double coursesMade = plates + glasses;
  const double courseWorth = estimate.supply / coursesMade;
  // A glass counts as one item. With 0.3 plates a second of 2 items each and 0.1 glasses, this is
  // 0.7 / 0.4 = 1.75.
  const double courseItems = (items + glasses) / coursesMade;
  // Each item costs its eating time and one second more. At move speed 4, eat speed 0.5 and 1.75
  // items, a course takes 6 + 3 + 1.75 * 3 = 14.25 seconds.
  const double courseSeconds = kCourseWalk / speeds.ClientMoveSpeed + kCourseWait +
                               courseItems * (1.0 / speeds.ClientEatSpeed + 1.0);
  const double courses = MeanCourses(bar);
  const double visitSeconds = kVisitWalk / speeds.ClientMoveSpeed + courses * courseSeconds + kTipSeconds;
  int seats = 0;
  for (const auto& table : state.DiningTableDatas)
    for (const auto& seat : table.SeatDatas) seats += seat.SeatState == game::SeatState::Unlock ? 1 : 0;
  // A seat is taken for the whole visit, so 20 seats and visits of 40 seconds allow 0.5 visitors a
  // second, unless fewer arrive.
  const double visitors = std::min<double>(speeds.MakeClientSpeed, seats / visitSeconds);
  estimate.demand = visitors * courses * courseWorth;
  return estimate;
}

}  // namespace app
