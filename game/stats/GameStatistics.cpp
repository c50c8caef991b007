/*
 * Keeps running totals for the player and for each restaurant, fed by game events, the frame
 * update and a periodic sample of the income rates. Awake creates the stored values and one entry
 * per restaurant, and Start subscribes only after that, so the handlers find their figures in
 * place. Handlers change the values through the figure objects; Save later writes the running
 * totals, on a timer and when the application quits. The dates are the exception: they are saved
 * at the moment they are set.
 */
#include "game/stats/GameStatistics.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rx/Streams.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "game/data/ads/RewardedVideo.h"

namespace game {
namespace {

constexpr double kBestRateSeconds = 1;  // how often the restaurants' income per second is looked at

std::unique_ptr<foundation::ESDouble> Double(const std::string& key) {
  return std::make_unique<foundation::ESDouble>(key, 0.0, false);
}
std::unique_ptr<foundation::ESLong> Long(const std::string& key) {
  return std::make_unique<foundation::ESLong>(key, 0, false);
}

}  // namespace

std::function<std::int64_t()> GameStatistics::clock = [] {
  return static_cast<std::int64_t>(
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
};

GameStatistics* GameStatistics::Of(engine::World& world) {
  engine::GameObject* holder = world.Find("GameController");
  return holder ? holder->GetComponent<GameStatistics>() : nullptr;
}

// A damaged figure is replaced by 0 with an error in the log (the values' own rule).
void GameStatistics::Awake() {
  _moneyEarned = Double(kMoneyEarnedKey);
  _moneySpent = Double(kMoneySpentKey);
  _tips = Double(kTipsKey);
  _offline = Double(kOfflineKey);
  _secondsPlayed = Double(kSecondsPlayedKey);
  _customersServed = Long(kCustomersServedKey);
  _itemsEaten = Long(kItemsEatenKey);
  _angry = Long(kAngryKey);
  _videos = Long(kVideosKey);
  _firstStarted = Long(kFirstStartedKey);
  // Zero or less means no first start is recorded yet. The date is set once and saved here,
  // because Save() leaves it out.
  if (_firstStarted->Value() <= 0) {
    _firstStarted->Value(clock());
    _firstStarted->Save();
  }
  // Empty references are skipped, so an index in _restaurants need not match the one in the
  // controller's list.
  for (const engine::Ref<Restaurant>& r : _controller->restaurants)
    if (r) _restaurants.push_back({r->ID, r, Long(kOpenedPrefix + r->ID), Double(kBestRatePrefix + r->ID)});
}

// After the controller's Awake, so its restaurants are restored and mapped.
void GameStatistics::Start() {
  // The handler captures this, so it is kept for OnDestroy to unsubscribe.
  _moneyHandler = _controller->MoneyServices().OnMoneyChange.Subscribe(
      [this](double oldValue, double newValue) { OnMoneyChange(oldValue, newValue); });
  _videoHandler = RewardedVideo::OnWatched().Subscribe([this](const std::string&) { Add(*_videos, 1); });
  for (RestaurantFigures& figures : _restaurants) {
    Restaurant* r = figures.restaurant.get();
    if (!r) continue;
    // Restaurants already open at start raise no unlock event here, so they are marked directly;
    // later ones go through the unlock subscription below.
    if (!r->IsLock()) MarkOpened(figures);
    _subscriptions.push_back(r->ClientEaten().Subscribe([this](Food&, ClientMoneyPopup&) { Add(*_itemsEaten, 1); }));
    _subscriptions.push_back(
        r->ClientLeaving().Subscribe([this](bool angry, double tip) { OnClientLeaving(angry, tip); }));
  }
  _subscriptions.push_back(_controller->OnRestaurantUnlock().Subscribe([this](Restaurant& opened) {
    for (RestaurantFigures& figures : _restaurants)
      if (figures.restaurant.get() == &opened) MarkOpened(figures);
  }));
  _subscriptions.push_back(engine::Streams::Timer(kBestRateSeconds, kBestRateSeconds).Subscribe(*this, [this] {
    MeasureBestRates();
  }));
  _saveTimer = engine::Streams::Timer(GameController::kSaveIntervalSeconds, GameController::kSaveIntervalSeconds)
                   .Subscribe(*this, [this] { Save(); });
}

void GameStatistics::OnDestroy() {
  // The controller may already be gone at this point, hence the check before reaching its money
  // services.
  if (_controller && _moneyHandler) _controller->MoneyServices().OnMoneyChange.Unsubscribe(_moneyHandler);
  RewardedVideo::OnWatched().Unsubscribe(_videoHandler);
}

void GameStatistics::Update() {
  // Played time is the player's: it runs while the game is in front, not in the background.
  if (!world().applicationPaused()) Add(*_secondsPlayed, static_cast<double>(world().time().unscaledDeltaTime()));
}

// Splits each balance change by its sign: 100 to 250 adds 150 to the earned total, 250 to 200 adds
// 50 to the spent total, and an unchanged balance adds nothing.
void GameStatistics::OnMoneyChange(double oldValue, double newValue) {
  if (newValue > oldValue) Add(*_moneyEarned, newValue - oldValue);
  else if (newValue < oldValue) Add(*_moneySpent, oldValue - newValue);
}

// An angry customer counts only as angry, never as served. The tip is ignored here, since tips are
// counted when collected, through RecordTipCollected.
void GameStatistics::OnClientLeaving(bool angry, double /*tip*/) {
  if (angry) {
    Add(*_angry, 1);
    return;
  }
  Add(*_customersServed, 1);
}

void GameStatistics::RecordTipCollected(double amount) {
  if (amount > 0) Add(*_tips, amount);
}

void GameStatistics::RecordOfflineEarnings(double amount) {
  if (amount > 0) Add(*_offline, amount);
}

void GameStatistics::MarkOpened(RestaurantFigures& figures) {
  // Keeps the first opening date: a restaurant that already has one is left alone, so calling this
  // at every start is harmless.
  if (figures.opened->Value() > 0) return;
  figures.opened->Value(clock());
  figures.opened->Save();
}

// Raises a restaurant's best rate when the current one exceeds it. With one sample per second, a
// peak that comes and goes between two samples is missed.
void GameStatistics::MeasureBestRates() {
  for (RestaurantFigures& figures : _restaurants)
    if (figures.restaurant && figures.restaurant->SecondRate() > figures.bestRate->Value())
      figures.bestRate->Value(figures.restaurant->SecondRate());
}

void GameStatistics::Save() {
  if (!_moneyEarned) return;  // never woken
  for (foundation::ESDouble* figure : {_moneyEarned.get(), _moneySpent.get(), _tips.get(), _offline.get(),
                                       _secondsPlayed.get()})
    figure->Save();
  // The first-start date is absent from this list, and the opening dates from the loop below,
  // because both are saved when set.
  for (foundation::ESLong* figure : {_customersServed.get(), _itemsEaten.get(), _angry.get(), _videos.get()})
    figure->Save();
  for (RestaurantFigures& figures : _restaurants) figures.bestRate->Save();
}

}  // namespace game
