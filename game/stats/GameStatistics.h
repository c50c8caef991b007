// The player's lifetime and per-restaurant figures, each under a key of its own in the
// encrypted store, counted from the game's events (the restaurants' eaten and leaving
// events, the balance's changes, every rewarded video watched to its end) and written with
// the regular saves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "foundation/values/ESDouble.h"
#include "foundation/values/ESLong.h"
#include "game/GameController.h"
#include "game/data/money/MoneyServices.h"

namespace game {


class GameStatistics : public engine::Component {
 public:
  static constexpr const char* kMoneyEarnedKey = "stat_money_earned";
  static constexpr const char* kMoneySpentKey = "stat_money_spent";
  static constexpr const char* kCustomersServedKey = "stat_customers_served";
  static constexpr const char* kItemsEatenKey = "stat_items_eaten";
  static constexpr const char* kTipsKey = "stat_tips_collected";
  static constexpr const char* kAngryKey = "stat_customers_angry";
  static constexpr const char* kVideosKey = "stat_videos_watched";
  static constexpr const char* kOfflineKey = "stat_offline_earnings";
  static constexpr const char* kSecondsPlayedKey = "stat_seconds_played";
  static constexpr const char* kFirstStartedKey = "stat_first_started";
  // Followed by the restaurant's ID.
  static constexpr const char* kOpenedPrefix = "stat_opened_";
  static constexpr const char* kBestRatePrefix = "stat_best_rate_";

  // Seconds since 1970 for the dates; tests put a fixed clock here.
  static std::function<std::int64_t()> clock;

  struct RestaurantFigures {
    std::string id;
    engine::Ref<Restaurant> restaurant;
    std::unique_ptr<foundation::ESLong> opened;  // 0 while never opened
    std::unique_ptr<foundation::ESDouble> bestRate;
  };

  explicit GameStatistics(GameController& controller) : _controller(&controller) {}

  // The one on the controller of this world, or null before the scene is built.
  static GameStatistics* Of(engine::World& world);

  double MoneyEarned() const { return _moneyEarned->Value(); }
  double MoneySpent() const { return _moneySpent->Value(); }
  std::int64_t CustomersServed() const { return _customersServed->Value(); }
  std::int64_t ItemsEaten() const { return _itemsEaten->Value(); }
  double Tips() const { return _tips->Value(); }
  std::int64_t CustomersAngry() const { return _angry->Value(); }
  std::int64_t VideosWatched() const { return _videos->Value(); }
  double OfflineEarnings() const { return _offline->Value(); }
  double SecondsPlayed() const { return _secondsPlayed->Value(); }
  std::int64_t FirstStarted() const { return _firstStarted->Value(); }
  const std::vector<RestaurantFigures>& Restaurants() const { return _restaurants; }

  // Offline earnings were collected; the balance's rise counts them as earned already.
  // The offline-earnings feature calls this when the player takes them.
  void RecordOfflineEarnings(double amount);

  // A tip pile left on a seat was tapped and credited (the interface controller calls this).
  void RecordTipCollected(double amount);

  // Writes every figure to the store (the controller's save timer and quitting call it).
  void Save();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override { Save(); }
  void OnDestroy() override;

 private:
  static void Add(foundation::ESLong& figure, std::int64_t count) { figure.Value(figure.Value() + count); }
  static void Add(foundation::ESDouble& figure, double amount) { figure.Value(figure.Value() + amount); }
  void OnMoneyChange(double oldValue, double newValue);
  void OnClientLeaving(bool angry, double tip);
  void MarkOpened(RestaurantFigures& figures);
  void MeasureBestRates();

  engine::Ref<GameController> _controller;
  std::unique_ptr<foundation::ESDouble> _moneyEarned, _moneySpent, _tips, _offline, _secondsPlayed;
  std::unique_ptr<foundation::ESLong> _customersServed, _itemsEaten, _angry, _videos, _firstStarted;
  std::vector<RestaurantFigures> _restaurants;
  MoneyServices::MoneyChange::Handler _moneyHandler;
  foundation::MulticastCallback<std::string>::Handler _videoHandler;
  std::vector<engine::Subscription> _subscriptions;
  engine::Subscription _saveTimer;
};

}  // namespace game
