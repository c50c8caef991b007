/*
 * Turns a purchase request into a priced or refused offer, and an allowed offer into a change of
 * the restaurant. The Offer methods read the live restaurant and its configuration and change
 * nothing. The purchases for money hand such an offer to Pay together with a callback, and Pay
 * checks the balance, runs the callback, announces the purchase, takes the price and reports it.
 * AdUnlockBarMan goes round Pay: it uses the same offer for its rules but ignores the price, and
 * may finish long after the call has returned.
 */
#include "game/upgrade/UpgradeServices.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "foundation/GameError.h"
#include "foundation/json/NumberText.h"
#include "foundation/localization/Localization.h"
#include "game/Bar.h"
#include "game/CookHearth.h"
#include "game/DiningTable.h"
#include "game/Extension.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/Seat.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/money/MoneyServices.h"
#include "game/data/stats/StatReporter.h"

namespace game {
namespace {

// These texts are what the player's refusal carries: Pay throws them unchanged as the message of a
// GameError, so changing one changes what callers receive.
constexpr const char* kRestaurantLocked = "餐馆未解锁";
constexpr const char* kAtMaxLevel = "已经最大等级";
constexpr const char* kFullLevel = "已经满级了";
// The two shortage texts never appear in an offer. Each purchase passes one of them to Pay, which
// uses it when the balance is too small.
constexpr const char* kShortOfMoney = "钱不够";
constexpr const char* kShortOfGold = "金币不足";
constexpr const char* kChefLocked = "该厨师还未解锁";
constexpr const char* kAlreadyUnlocked = "已经解锁";
constexpr const char* kPreviousLocked = "上一个食物未解锁";
constexpr const char* kBarManLocked = "酒保还未解锁";
constexpr const char* kRestaurantUnlocked = "餐馆已经解锁";
constexpr const char* kPreviousRestaurantLocked = "上一个餐馆未解锁";
// Names the reward to the video player. It is the same text that UnlockBarMan reports as its
// spending type.
constexpr const char* kAdBarManType = "解锁酒保";

// The price as the statistics want it: the general form with at most 15 significant
// digits, in the current language's decimal mark.
std::string CountText(double price) {
  return foundation::Localization::Culture().Localize(foundation::NumberText::DoubleToText(price));
}

// Sets the level outright rather than adding to it, so the caller passes the new level. A type
// outside the three cases leaves the chef unchanged.
void SetAttributeLevel(CookHearth& chef, CookHearthBuffType type, int level) {
  switch (type) {
    case CookHearthBuffType::Color: chef.SetColorLevel(level); return;
    case CookHearthBuffType::Flavor: chef.SetFlavorLevel(level); return;
    case CookHearthBuffType::Taste: chef.SetTasteLevel(level); return;
  }
}

// A negative index turns into a huge std::size_t, so the bounds check of at() catches it as well
// as one that is too large.
const CookHearthConfigs& ChefConfigs(const Restaurant& restaurant, int chefIndex) {
  return restaurant.RestaurantConfig().CookHearthConfigs.at(static_cast<std::size_t>(chefIndex));
}

}  // namespace

// The controller and the money service are kept as plain pointers and must outlive this object.
// The video and statistics objects start as defaults, so both pointers can be used without a null
// check.
UpgradeServices::UpgradeServices(GameController& gameController, MoneyServices& moneyServices)
    : _gameController(&gameController),
      _moneyServices(&moneyServices),
      _video(std::make_shared<RewardedVideo>()),
      _stats(std::make_shared<StatReporter>()) {}

// Null is replaced by a fresh default object, which keeps _video non-null for AdUnlockBarMan.
void UpgradeServices::SetRewardedVideo(std::shared_ptr<RewardedVideo> video) {
  _video = video ? std::move(video) : std::make_shared<RewardedVideo>();
}

void UpgradeServices::SetStatReporter(std::shared_ptr<StatReporter> reporter) {
  _stats = reporter ? std::move(reporter) : std::make_shared<StatReporter>();
}

// Const, yet it returns a restaurant that can be changed: the Offer methods use it to read, the
// purchases to obtain what their callbacks modify.
Restaurant& UpgradeServices::Open(std::string_view restaurantID) const {
  return _gameController->GetRestaurantById(restaurantID);
}

// ---- Offers: the rules in their order, then the price of the level being bought.

UpgradeOffer UpgradeServices::OfferSpeed(std::string_view restaurantID) const {
  const Restaurant& r = Open(restaurantID);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  const SpeedUnlockConfigs& speed = r.RestaurantConfig().SpeedUnlockConfigs;
  // The maximum is tested before the price is looked up, because the level asked for is one above
  // the current one: at level 2 the cost of level 3 is read, and at the maximum there is no next
  // level to price.
  if (r.SpeedLevel() == speed.MaxLevel) return UpgradeOffer::Refuse(kAtMaxLevel);
  return UpgradeOffer::At(speed.GetCost(r.SpeedLevel() + 1));
}

UpgradeOffer UpgradeServices::OfferSeats(std::string_view restaurantID) const {
  Restaurant& r = Open(restaurantID);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  // The seats still locked are counted afresh for each offer, so the price follows the
  // restaurant's present state and no purchase counter has to be kept.
  const std::size_t locked = Extension::GetAllLockSeats(r.AllSeats()).size();
  if (locked == 0) return UpgradeOffer::Refuse(kAtMaxLevel);
  // With all 32 seats locked this asks for level 1, with 31 locked for level 2, and with the last
  // one locked for level 32. Zero has been refused above, so level 33 is never asked for.
  return UpgradeOffer::At(r.RestaurantConfig().SeatsConfigs.GetCostByLevel(kSeatPurchaseBase - static_cast<int>(locked)));
}

UpgradeOffer UpgradeServices::OfferChefAttribute(std::string_view resID, int chefIndex, CookHearthBuffType type) const {
  const Restaurant& r = Open(resID);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  const CookHearth& chef = r.GetCookHearthByIndex(chefIndex);
  if (!chef.IsUnlocked()) return UpgradeOffer::Refuse(kChefLocked);
  const CookHearthConfigs& config = ChefConfigs(r, chefIndex);
  const int level = chef.GetAttributeLevel(type);
  // Each attribute has its own level and its own maximum, so one that is full does not stop the
  // chef's others from being bought. A level above the maximum is refused too.
  if (level >= config.GetMaxLevelByCookHeartType(type)) return UpgradeOffer::Refuse(kFullLevel);
  return UpgradeOffer::At(config.GetCostByCookHearthTypeAndLevel(type, level + 1));
}

UpgradeOffer UpgradeServices::OfferChef(std::string_view resId, int chefIndex) const {
  const Restaurant& r = Open(resId);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  if (r.GetCookHearthByIndex(chefIndex).IsUnlocked()) return UpgradeOffer::Refuse(kAlreadyUnlocked);
  return UpgradeOffer::At(ChefConfigs(r, chefIndex).UnlockCost);
}

// Whether the chef is hired is not asked: a dish is bought for a chef hired or not.
UpgradeOffer UpgradeServices::OfferFood(std::string_view resId, int chefIndex, FoodType foodType) const {
  const Restaurant& r = Open(resId);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  const CookHearth& chef = r.GetCookHearthByIndex(chefIndex);
  // The order of the dishes is asked before the level, so a dish whose predecessor is locked gets
  // that refusal whatever its own level is.
  if (chef.CheckIsLastLock(foodType)) return UpgradeOffer::Refuse(kPreviousLocked);
  const CookHearthConfigs& config = ChefConfigs(r, chefIndex);
  const int level = chef.GetFoodLevelByType(foodType);
  if (level == config.GetMaxLevelByFoodType(foodType)) return UpgradeOffer::Refuse(kFullLevel);
  return UpgradeOffer::At(config.GetCostByFoodTypeAndLevel(foodType, level + 1));
}

UpgradeOffer UpgradeServices::OfferBarMan(std::string_view resId) const {
  const Restaurant& r = Open(resId);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  if (r.Bar().IsUnlocked()) return UpgradeOffer::Refuse(kAlreadyUnlocked);
  return UpgradeOffer::At(r.RestaurantConfig().BarManConfigs.UnlockCost);
}

// Whether this wine is bought already is not asked (the drinks panel never offers it).
UpgradeOffer UpgradeServices::OfferWine(std::string_view resID, WineType wineType) const {
  const Restaurant& r = Open(resID);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  // The barman is asked before the order of the wines, so while he is locked each wine gives the
  // same refusal.
  if (!r.Bar().IsUnlocked()) return UpgradeOffer::Refuse(kBarManLocked);
  if (r.Bar().CheckIsLastLock(wineType)) return UpgradeOffer::Refuse(kPreviousLocked);
  return UpgradeOffer::At(r.RestaurantConfig().BarManConfigs.GetUnlockCostByWineType(wineType));
}

UpgradeOffer UpgradeServices::OfferBarAttribute(std::string_view resID, BarManAttribute type) const {
  const Restaurant& r = Open(resID);
  if (r.IsLock()) return UpgradeOffer::Refuse(kRestaurantLocked);
  if (!r.Bar().IsUnlocked()) return UpgradeOffer::Refuse(kBarManLocked);
  const BarManConfigs& config = r.RestaurantConfig().BarManConfigs;
  const int level = r.Bar().GetBarAttributeLevelByType(type);
  if (level == config.GetMaxLevelByAttribute(type)) return UpgradeOffer::Refuse(kFullLevel);
  return UpgradeOffer::At(config.GetBuffManUnlockCostByManAttributeAndLevel(type, level + 1));
}

// The predecessor is asked first, so an open restaurant behind a locked one answers
// "上一个餐馆未解锁". The first restaurant has none.
UpgradeOffer UpgradeServices::OfferRestaurant(std::string_view resID) const {
  const Restaurant& r = Open(resID);
  const int index = _gameController->GetRestaurantIndex(r);
  // The test for index > 0 also keeps index - 1 from wrapping round when cast to std::size_t. For
  // index 2 the restaurant at index 1 must be open.
  if (index > 0 && _gameController->restaurants[static_cast<std::size_t>(index - 1)]->IsLock())
    return UpgradeOffer::Refuse(kPreviousRestaurantLocked);
  if (!r.IsLock()) return UpgradeOffer::Refuse(kRestaurantUnlocked);
  return UpgradeOffer::At(r.RestaurantConfig().UnlockCost);
}

// ---- Purchases.

void UpgradeServices::Pay(const UpgradeOffer& offer, const char* shortOfMoney, std::string_view restaurantID,
                          const std::string& type, const std::function<void()>& effect) {
  // Both refusals come before the effect, so a refused purchase leaves the restaurant, the balance
  // and the statistics as they were.
  if (!offer.Allowed()) throw foundation::GameError(offer.refusal);
  // A balance equal to the price passes: 100 pays for 100, while 99 is refused. This is the same
  // limit as in UpgradeOffer::AffordableWith.
  if (_moneyServices->Value() < offer.price) throw foundation::GameError(shortOfMoney);
  // The effect runs inside this call, which is why the purchases may capture their locals by
  // reference. If it throws, nothing is announced and no money is taken.
  effect();
  _onPurchase->Invoke(std::string(restaurantID));
  // The price is taken as a negative amount. Listeners of the purchase event have run by now, so
  // they saw the changed restaurant with the old balance.
  _moneyServices->AddMoney(-offer.price);
  _stats->Trigger(StatReporter::kSpendMoney,
                  {{"count", CountText(offer.price)}, {"restaurant", std::string(restaurantID)}, {"type", type}});
}

void UpgradeServices::UpgradeSpeed(std::string_view restaurantID) {
  Restaurant& r = Open(restaurantID);
  // The offer is worked out before Pay starts, so its price belongs to the level that the effect
  // then raises.
  Pay(OfferSpeed(restaurantID), kShortOfMoney, restaurantID, "升级速度", [&r] { r.UpgradeSpeedLevel(); });
}

Seat& UpgradeServices::UpgradeSeats(std::string_view restaurantID, bool isTutorial) {
  Restaurant& r = Open(restaurantID);
  // Filled in by the effect. Pay either runs the effect or throws, so the pointer is set by the
  // time it is returned.
  Seat* opened = nullptr;
  // The offer does not know about isTutorial: the tutorial seat costs what any other seat would
  // cost at that moment.
  Pay(OfferSeats(restaurantID), kShortOfMoney, restaurantID, "升级座位", [&] {
    if (isTutorial) {
      opened = r.diningTables.at(kTutorialTable)->seats.at(kTutorialSeat).get();
    } else {
      const std::vector<engine::Ref<Seat>> locked = Extension::GetAllLockSeats(r.AllSeats());
      // The offer has already refused a restaurant without locked seats, so the list has at least
      // one entry. The index relies on Range leaving out its upper bound.
      opened = locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))].get();
    }
    opened->UnLock();
  });
  return *opened;
}

void UpgradeServices::UpgradeChefAttribute(std::string_view resID, int chefIndex, CookHearthBuffType type) {
  CookHearth& chef = Open(resID).GetCookHearthByIndex(chefIndex);
  // The chef's index is part of the reported type, so chef 1 is reported as "升级厨师1", whichever
  // attribute was raised.
  Pay(OfferChefAttribute(resID, chefIndex, type), kShortOfGold, resID, "升级厨师" + std::to_string(chefIndex),
      [&chef, type] { SetAttributeLevel(chef, type, chef.GetAttributeLevel(type) + 1); });
}

void UpgradeServices::UnlockChef(std::string_view resId, int chefIndex) {
  CookHearth& chef = Open(resId).GetCookHearthByIndex(chefIndex);
  Pay(OfferChef(resId, chefIndex), kShortOfMoney, resId, "解锁厨师" + std::to_string(chefIndex),
      [&chef] { chef.Unlock(); });
}

void UpgradeServices::UpgradeFood(std::string_view resId, int chefIndex, FoodType foodType) {
  CookHearth& chef = Open(resId).GetCookHearthByIndex(chefIndex);
  // The reported type names the chef but not the dish: each dish of chef 1 is reported as "厨师1菜品".
  Pay(OfferFood(resId, chefIndex, foodType), kShortOfMoney, resId, "厨师" + std::to_string(chefIndex) + "菜品",
      [&chef, foodType] { chef.SetFoodLevelByType(foodType, chef.GetFoodLevelByType(foodType) + 1); });
}

void UpgradeServices::UnlockBarMan(std::string_view resId) {
  Bar& bar = Open(resId).Bar();
  Pay(OfferBarMan(resId), kShortOfMoney, resId, "解锁酒保", [&bar] { bar.Unlock(); });
}

void UpgradeServices::UnlockWine(std::string_view resID, WineType wineType) {
  Bar& bar = Open(resID).Bar();
  // A wine has no levels here, just a flag that the purchase sets to true.
  Pay(OfferWine(resID, wineType), kShortOfMoney, resID, "解锁酒水", [&bar, wineType] { bar.SetUnlockByType(wineType, true); });
}

void UpgradeServices::UpgradeBarAttribute(std::string_view resID, BarManAttribute type) {
  Bar& bar = Open(resID).Bar();
  Pay(OfferBarAttribute(resID, type), kShortOfMoney, resID, "升级酒保属性",
      [&bar, type] { bar.SetBarAttributeLevelByType(type, bar.GetBarAttributeLevelByType(type) + 1); });
}

void UpgradeServices::UnlockRestaurant(std::string_view resID) {
  Restaurant& r = Open(resID);
  Pay(OfferRestaurant(resID), kShortOfMoney, resID, "解锁餐馆", [&r] { r.Unlock(); });
}

void UpgradeServices::AdUnlockBarMan(std::string_view resID, bool isTutorial, std::function<void()> onDone) {
  const UpgradeOffer offer = OfferBarMan(resID);
  // This path does not go through Pay, so it has to throw the offer's refusal itself. It happens
  // before the video starts, so nobody watches one for a barman who cannot be hired.
  if (!offer.Allowed()) throw foundation::GameError(offer.refusal);
  Bar& bar = Open(resID).Bar();
  // The tutorial hires him within this call and returns without using onDone, so its caller must
  // not wait for that callback.
  if (isTutorial) {
    bar.Unlock();
    _onPurchase->Invoke(std::string(resID));
    return;
  }
  // The video ends later: the bar is held by a handle, and one hired meanwhile stays as it is.
  _video->Play(
      kAdBarManType,
      [barRef = engine::Ref<Bar>(&bar), onDone = std::move(onDone), id = std::string(resID),
       purchase = std::weak_ptr<engine::Event<const std::string&>>(_onPurchase)] {
        // The callback holds copies, a handle and a weak pointer but not this service, since any
        // of those objects may be gone when the video ends. The ID is copied because the
        // string_view may no longer be valid by then. Without a bar, onDone is not run either.
        if (!barRef) {
          engine::Log::Warning("a rewarded video ended after its bar was gone; the barman stays locked");
          return;
        }
        // Checked again because he may have been hired for money while the video played. In that
        // case no second purchase is announced, but onDone still runs.
        if (!barRef->IsUnlocked()) {
          barRef->Unlock();
          if (const auto event = purchase.lock()) event->Invoke(id);
        }
        if (onDone) onDone();
      },
      _stats);
}

}  // namespace game
