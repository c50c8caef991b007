// The one scene component that owns every restaurant: restores them from the store,
// opens the first, saves them every three seconds, credits each meal to the balance and
// republishes the restaurants' taps and unlocks for the interface.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"
#include "engine/event/Subscription.h"
#include "foundation/values/ESBool.h"
#include "game/Restaurant.h"
#include "game/data/config/SpeedConfigs.h"
#include "game/data/money/MoneyServices.h"
#include "game/data/save/RestaurantData.h"
#include "game/upgrade/UpgradeServices.h"

namespace game {

class GameController : public engine::Component {
 public:
  static constexpr double kSaveIntervalSeconds = 3;
  static constexpr const char* kFinishTutorialKey = "is_finish_tutorial";
  // An unreadable stored record is moved under its ID with this suffix (and the time).
  static constexpr const char* kUnreadableSuffix = ".unreadable.";
  // A record whose levels or states had to be brought into range is kept with this one.
  static constexpr const char* kClampedSuffix = ".clamped.";

  // The restaurants in the scene's fixed order, which is also the order of buying them.
  explicit GameController(std::vector<engine::Ref<Restaurant>> restaurants);

  // The record of a restaurant that has no usable stored record: everything locked.
  static const RestaurantData& DefaultRestaurantData();

  std::vector<engine::Ref<Restaurant>> restaurants;
  std::map<std::string, engine::Ref<Restaurant>, std::less<>> RestaurantsMap;

  // Created on first use and shared from then on.
  ::game::MoneyServices& MoneyServices();
  // Created on first use with this controller and its money service, then shared.
  ::game::UpgradeServices& UpgradeServices();

  // Throws std::out_of_range for an ID that is not in the map.
  Restaurant& GetRestaurantById(std::string_view id) const;
  // The position of that very restaurant; throws "不在序列中的餐馆" when it is not one of ours.
  int GetRestaurantIndex(const Restaurant& restaurant) const;

  void SetDoubleIncomeActive(bool isActive) { _doubleIncome = isActive; }
  bool DoubleIncomeActive() const { return _doubleIncome; }
  foundation::ESBool& IsFinishTutorial() { return *_isFinishTutorial; }

  // Writes every restaurant's record to the store, locked ones too.
  void Save();

  engine::EventSink<const std::string&, int> OnCookHearthClick() { return engine::SinkOf(_onCookHearthClick); }
  engine::EventSink<const std::string&> OnBarManClick() { return engine::SinkOf(_onBarManClick); }
  engine::EventSink<Restaurant&> OnRestaurantUnlock() { return engine::SinkOf(_onRestaurantUnlock); }

 protected:
  void Awake() override;

 private:
  void InitRestaurants();
  RestaurantData StoredRecordOrDefault(const Restaurant& restaurant, const RestaurantConfig& config) const;
  void KeepUnreadableRecord(const std::string& id, const std::string& why) const;
  void ForwardStationEvents();
  void BuildMapAndIncome();
  void OnMealEaten(Food& food, ClientMoneyPopup& popup);
  const std::string& MealLabelText(double value);

  std::unique_ptr<foundation::ESBool> _isFinishTutorial;
  std::unique_ptr<::game::MoneyServices> _moneyServices;
  std::unique_ptr<::game::UpgradeServices> _upgradeServices;
  SpeedConfigs _speedConfig;
  bool _doubleIncome = false;

  engine::Event<const std::string&, int> _onCookHearthClick;
  engine::Event<const std::string&> _onBarManClick;
  engine::Event<Restaurant&> _onRestaurantUnlock;
  std::vector<engine::Subscription> _subscriptions;
  engine::Subscription _saveTimer;
  // Each restaurant's record as last written, and its stored form (none before that).
  struct SavedRecord {
    RestaurantData data;
    std::string stored;
  };
  std::vector<std::optional<SavedRecord>> _saved;
  // The label texts of recent meal values: a room serves few distinct values over and over,
  // and formatting one costs far more than finding it. The text also depends on the decimal
  // mark of the language, so that is part of the key.
  struct MealLabel {
    std::uint64_t valueBits = 0;
    char mark = 0;  // no language's mark: the empty entry matches nothing
    std::string text;
  };
  static constexpr std::size_t kMealLabelCount = 64;
  std::array<MealLabel, kMealLabelCount> _mealLabels;
};

}  // namespace game
