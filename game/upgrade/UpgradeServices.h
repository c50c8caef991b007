// The one place where money is exchanged for progress: every purchase of the game checks
// its rule, takes its price from the restaurant's configuration, changes the restaurant
// through its own entry point, takes the money and reports the spending ("消耗货币").
//
// A refusal throws foundation::GameError with the rule's exact message before anything
// changes. Lookups that fail (an unknown restaurant ID, a chef index outside 0 ... 2, a
// level the configuration does not price) are not refusals and throw as they are.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/event/EventSink.h"
#include "game/data/config/BarManAttribute.h"
#include "game/data/config/CookHearthBuffType.h"
#include "game/data/config/FoodType.h"
#include "game/data/config/WineType.h"
#include "game/upgrade/UpgradeOffer.h"

namespace game {

class GameController;
class MoneyServices;
class Restaurant;
class RewardedVideo;
class Seat;
class StatReporter;

class UpgradeServices {
 public:
  // A restaurant has 32 seats; the seat bought while k are locked is purchase 33 - k.
  static constexpr int kSeatPurchaseBase = 33;
  // During the tutorial the seat bought is this one.
  static constexpr int kTutorialTable = 3;
  static constexpr int kTutorialSeat = 5;

  UpgradeServices(GameController& gameController, MoneyServices& moneyServices);
  UpgradeServices(const UpgradeServices&) = delete;
  UpgradeServices& operator=(const UpgradeServices&) = delete;

  // The purchases. Each refuses with the first rule that fails, in this order: the rules
  // of its offer below, then the money ("钱不够"; "金币不足" for a chef's attribute).
  void UpgradeSpeed(std::string_view restaurantID);
  // Returns the seat opened: with isTutorial seat 5 of table 3, else a random locked one.
  Seat& UpgradeSeats(std::string_view restaurantID, bool isTutorial);
  void UpgradeChefAttribute(std::string_view resID, int chefIndex, CookHearthBuffType type);
  void UnlockChef(std::string_view resId, int chefIndex);
  void UpgradeFood(std::string_view resId, int chefIndex, FoodType foodType);
  void UnlockBarMan(std::string_view resId);
  void UnlockWine(std::string_view resID, WineType wineType);
  void UpgradeBarAttribute(std::string_view resID, BarManAttribute type);
  void UnlockRestaurant(std::string_view resID);

  // Hires the barman for a rewarded video instead of money: at once and silently with
  // isTutorial; otherwise through the rewarded-video contract, and onDone (when given)
  // runs once the video has been watched. Refuses like UnlockBarMan, without the money.
  void AdUnlockBarMan(std::string_view resID, bool isTutorial, std::function<void()> onDone);

  // What each purchase would cost now, or the rule that refuses it, without buying and
  // whatever the balance: for the panels' buttons and for players that plan ahead.
  UpgradeOffer OfferSpeed(std::string_view restaurantID) const;
  UpgradeOffer OfferSeats(std::string_view restaurantID) const;
  UpgradeOffer OfferChefAttribute(std::string_view resID, int chefIndex, CookHearthBuffType type) const;
  UpgradeOffer OfferChef(std::string_view resId, int chefIndex) const;
  UpgradeOffer OfferFood(std::string_view resId, int chefIndex, FoodType foodType) const;
  UpgradeOffer OfferBarMan(std::string_view resId) const;
  UpgradeOffer OfferWine(std::string_view resID, WineType wineType) const;
  UpgradeOffer OfferBarAttribute(std::string_view resID, BarManAttribute type) const;
  UpgradeOffer OfferRestaurant(std::string_view resID) const;

  // After every purchase has changed its restaurant (before its price is taken), with the
  // restaurant's ID; the free ones too (the barman hired for a video or in the tutorial).
  engine::EventSink<const std::string&> OnPurchase() { return engine::SinkOf(*_onPurchase); }

  // The platform's rewarded videos and statistics; null puts back the stand-ins (no
  // video is ever ready; statistics go to the debug log).
  void SetRewardedVideo(std::shared_ptr<RewardedVideo> video);
  void SetStatReporter(std::shared_ptr<StatReporter> reporter);

 private:
  Restaurant& Open(std::string_view restaurantID) const;
  // Refuses as the offer says or for want of money, else applies the effect, takes the
  // price and reports it.
  void Pay(const UpgradeOffer& offer, const char* shortOfMoney, std::string_view restaurantID,
           const std::string& type, const std::function<void()>& effect);

  GameController* _gameController;
  MoneyServices* _moneyServices;
  // Shared, so that a video ending after the service is gone finds it gone.
  std::shared_ptr<engine::Event<const std::string&>> _onPurchase = std::make_shared<engine::Event<const std::string&>>();
  std::shared_ptr<RewardedVideo> _video;
  std::shared_ptr<StatReporter> _stats;
};

}  // namespace game
