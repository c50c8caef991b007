/*
 * Builds the list of possible purchases by walking through the restaurants and, within an open
 * one, its speed, seats, chefs and bar. Each entry bundles closures that ask the upgrade service
 * for the price, buy through it, and make the same change on a copy of the record. Names, levels
 * and run prices are read while the list is built, so it describes that moment and has to be built
 * again after a purchase.
 */
#include "app/autoplay/PurchaseCatalog.h"

#include <array>
#include <string>

#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/Extension.h"
#include "game/GameController.h"
#include "game/Restaurant.h"

namespace app {
namespace {

using game::RestaurantData;
using game::UpgradeServices;

std::string Level(int level) { return " level " + std::to_string(level); }

// What Restaurant::Unlock opens: the first chef with dish 1, seats 0 and 4 of every table,
// speed level 1.
void ApplyOpening(RestaurantData& d) {
  d.IsLock = false;
  d.SpeedLevel = 1;
  d.CookHearthDatas[0].CookHearthState = game::CookHearthState::Unlock;
  d.CookHearthDatas[0].Food1Level = 1;
  // Needs at least five seats in each table's record.
  for (auto& table : d.DiningTableDatas) table.SeatDatas[0].SeatState = table.SeatDatas[4].SeatState = game::SeatState::Unlock;
}

}  // namespace

std::vector<Purchase> PurchaseCatalog::List(game::GameController& controller) {
  std::vector<Purchase> out;
  for (const auto& restaurant : controller.restaurants) AddRestaurant(controller, *restaurant, out);
  return out;
}

void PurchaseCatalog::AddRestaurant(game::GameController& controller, game::Restaurant& r, std::vector<Purchase>& out) {
  // The closures keep a reference to the services but their own copy of the id, so the purchases
  // may outlive this call but not the services.
  UpgradeServices& services = controller.UpgradeServices();
  const std::string id = r.ID;
  if (r.IsLock()) {
    out.push_back({id, id + ": opened", [&services, id] { return services.OfferRestaurant(id); },
                   [&services, id] { services.UnlockRestaurant(id); }, ApplyOpening});
    // A locked restaurant has its opening as the only entry; speed, seats, chefs and bar follow
    // once it is open.
    return;
  }
  out.push_back({id, id + ": speed" + Level(r.SpeedLevel() + 1), [&services, id] { return services.OfferSpeed(id); },
                 [&services, id] { services.UpgradeSpeed(id); }, [](RestaurantData& d) { ++d.SpeedLevel; }});
  // Used for the name alone: with 6 seats open the entry reads "seat 7".
  const std::size_t open = r.AllSeats().size() - game::Extension::GetAllLockSeats(r.AllSeats()).size();
  out.push_back({id, id + ": seat " + std::to_string(open + 1), [&services, id] { return services.OfferSeats(id); },
                 [&services, id] { services.UpgradeSeats(id, false); }, [](RestaurantData& d) {
                   // Opens the first locked seat in table order and leaves both loops at once. If
                   // no seat is locked, the record stays as it is.
                   for (auto& table : d.DiningTableDatas)
                     for (auto& seat : table.SeatDatas)
                       if (seat.SeatState == game::SeatState::Lock) {
                         seat.SeatState = game::SeatState::Unlock;
                         return;
                       }
                 }});
  AddChefs(controller, r, out);
  AddBar(controller, r, out);
}

// A chef not yet hired yields one entry, the hire; a hired one yields three attributes and four
// dishes.
void PurchaseCatalog::AddChefs(game::GameController& controller, game::Restaurant& r, std::vector<Purchase>& out) {
  UpgradeServices& services = controller.UpgradeServices();
  const std::string id = r.ID;
  for (int i = 0; i < game::Restaurant::kCookHearthCount; ++i) {
    const game::CookHearth& chef = r.GetCookHearthByIndex(i);
    const std::string who = id + ": chef " + std::to_string(i + 1);
    // The same number twice: the record's arrays take the unsigned index, the service calls the
    // plain i.
    const auto index = static_cast<std::size_t>(i);
    if (!chef.IsUnlocked()) {
      // A new chef's first plates can be worth less than a trained chef's and take his
      // customers; he pays once his menu is bought, so he is judged with it.
      const game::CookHearthConfigs& config = chef.CookHearthConfigs();
      std::array<int, 4> top{};
      // The price of the whole run: the hire and then every dish level up to the top.
      double runPrice = config.UnlockCost;
      for (int f = 0; f < 4; ++f) {
        const auto food = static_cast<game::FoodType>(f);
        top[static_cast<std::size_t>(f)] = config.GetMaxLevelByFoodType(food);
        // Dish 1 starts at level 2, since the hire already brings level 1. If dish 1 has 3 levels
        // and the others 2 each, the run adds 2 + 3 * 2 = 8 upgrades.
        for (int l = f == 0 ? 2 : 1; l <= top[static_cast<std::size_t>(f)]; ++l)
          runPrice += config.GetCostByFoodTypeAndLevel(food, l);
      }
      // Shared by the single change and the run, so both begin from the same hired state.
      const auto hire = [index](RestaurantData& d) {
        d.CookHearthDatas[index].CookHearthState = game::CookHearthState::Unlock;
        d.CookHearthDatas[index].Food1Level = 1;
      };
      // Buying this entry only hires the chef. The run and its price are there for judging, and
      // the dishes are bought later as entries of their own.
      out.push_back({id, who + " hired", [&services, id, i] { return services.OfferChef(id, i); },
                     [&services, id, i] { services.UnlockChef(id, i); }, hire,
                     [hire, index, top](RestaurantData& d) {
                       // Must come before the levels are set, because it puts dish 1 back to level
                       // 1.
                       hire(d);
                       game::CookHearthData& c = d.CookHearthDatas[index];
                       c.Food1Level = top[0], c.Food2Level = top[1], c.Food3Level = top[2], c.Food4Level = top[3];
                     },
                     runPrice});
      // Attributes and dishes need a hired chef, so the rest of the loop is skipped.
      continue;
    }
    for (const game::CookHearthBuffType type :
         {game::CookHearthBuffType::Color, game::CookHearthBuffType::Flavor, game::CookHearthBuffType::Taste}) {
      // Listed whatever the present level is; whether a further one can be had is left to the
      // offer.
      out.push_back({id, who + " " + std::string(game::CookHearthBuffTypeName(type)) + Level(chef.GetAttributeLevel(type) + 1),
                     [&services, id, i, type] { return services.OfferChefAttribute(id, i, type); },
                     [&services, id, i, type] { services.UpgradeChefAttribute(id, i, type); },
                     [index, type](RestaurantData& d) {
                       game::CookHearthData& c = d.CookHearthDatas[index];
                       ++(type == game::CookHearthBuffType::Color    ? c.ColorLevel
                          : type == game::CookHearthBuffType::Flavor ? c.FlavorLevel
                                                                     : c.TasteLevel);
                     }});
    }
    for (const game::FoodType food :
         {game::FoodType::Food1, game::FoodType::Food2, game::FoodType::Food3, game::FoodType::Food4}) {
      const int level = chef.GetFoodLevelByType(food);
      // Writes a given level instead of adding one, so the single step and the whole run can share
      // it.
      const auto setLevel = [index, food](RestaurantData& d, int to) {
        game::CookHearthData& c = d.CookHearthDatas[index];
        (food == game::FoodType::Food1   ? c.Food1Level
         : food == game::FoodType::Food2 ? c.Food2Level
         : food == game::FoodType::Food3 ? c.Food3Level
                                         : c.Food4Level) = to;
      };
      const int top = chef.CookHearthConfigs().GetMaxLevelByFoodType(food);
      double runPrice = 0;
      // Adds up the levels still to buy: from level 2 with a top of 5, the costs of levels 3, 4
      // and 5. At the top the loop adds nothing and the price stays 0.
      for (int l = level + 1; l <= top; ++l) runPrice += chef.CookHearthConfigs().GetCostByFoodTypeAndLevel(food, l);
      // The food types count from 0 and the names from 1, hence the + 1.
      out.push_back({id, who + " dish " + std::to_string(static_cast<int>(food) + 1) + Level(level + 1),
                     [&services, id, i, food] { return services.OfferFood(id, i, food); },
                     [&services, id, i, food] { services.UpgradeFood(id, i, food); },
                     [setLevel, level](RestaurantData& d) { setLevel(d, level + 1); },
                     [setLevel, top](RestaurantData& d) { setLevel(d, top); }, runPrice});
    }
  }
}

void PurchaseCatalog::AddBar(game::GameController& controller, game::Restaurant& r, std::vector<Purchase>& out) {
  UpgradeServices& services = controller.UpgradeServices();
  const std::string id = r.ID;
  const game::Bar& bar = r.Bar();
  if (!bar.IsUnlocked()) {
    out.push_back({id, id + ": barman hired", [&services, id] { return services.OfferBarMan(id); },
                   [&services, id] { services.UnlockBarMan(id); }, [](RestaurantData& d) {
                     d.BarData.BarState = game::BarState::Unlock;
                     // The first wine comes with the barman, which is why the loop over wines
                     // below begins at Wine2.
                     d.BarData.IsUnlockWine1 = true;
                   }});
    // Wines and attributes are listed only once the barman is there.
    return;
  }
  for (const game::WineType wine : {game::WineType::Wine2, game::WineType::Wine3}) {
    // A wine is bought once and has no levels, so one already owned drops out. Wine 3 is listed
    // even while wine 2 is still to be bought.
    if (bar.GetIsUnlockByType(wine)) continue;
    out.push_back({id, id + ": wine " + std::to_string(static_cast<int>(wine) + 1),
                   [&services, id, wine] { return services.OfferWine(id, wine); },
                   [&services, id, wine] { services.UnlockWine(id, wine); }, [wine](RestaurantData& d) {
                     (wine == game::WineType::Wine2 ? d.BarData.IsUnlockWine2 : d.BarData.IsUnlockWine3) = true;
                   }});
  }
  for (const game::BarManAttribute type : {game::BarManAttribute::Flavor, game::BarManAttribute::Taste}) {
    out.push_back({id, id + ": barman " + std::string(game::BarManAttributeName(type)) +
                           Level(bar.GetBarAttributeLevelByType(type) + 1),
                   [&services, id, type] { return services.OfferBarAttribute(id, type); },
                   [&services, id, type] { services.UpgradeBarAttribute(id, type); }, [type](RestaurantData& d) {
                     // The conditional picks the field itself and not a copy of its value, so the
                     // increment lands in the record.
                     ++(type == game::BarManAttribute::Flavor ? d.BarData.FlavorLevel : d.BarData.TasteLevel);
                   }});
  }
}

}  // namespace app
