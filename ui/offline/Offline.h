// Offline earnings: every three seconds of play the wall-clock time is stored as the last
// moment the player was active ("offline_last_active_time"); when the scene starts, the
// time away is turned into income through five bands of falling rates (3 h at 0.3, 12 h
// at 0.2, 24 h at 0.15, 36 h at 0.1, 48 h at 0.05 of the open restaurants' rate), so
// nothing more is earned past 123 hours. The amount waits until it is collected, plainly
// or three times over after a rewarded video.
//
// The wall clock is injected (a test or the app's --offline-seconds sets it): a clock that
// went backwards, or a stored time in the future, pays nothing and says so in the log.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/EventSink.h"
#include "engine/event/Subscription.h"

namespace foundation {
class ESLong;
}

namespace game {
class GameController;
class RewardedVideo;
class StatReporter;
}  // namespace game

namespace ui {

class UIController;

class Offline : public engine::Component {
 public:
  using Clock = std::function<std::int64_t()>;  // Unix time in seconds

  static constexpr const char* kLastActiveKey = "offline_last_active_time";
  static constexpr double kRecordSeconds = 3;
  static constexpr float kDefaultInterval = 60;  // the shortest absence that earns anything
  static constexpr double kCapHours = 123;

  // clock: the wall clock (TimeUtil::Timestamp when empty); read when the component is made.
  explicit Offline(Clock clock = {});
  ~Offline() override;

  engine::Ref<game::GameController> gameController;
  engine::Ref<UIController> uiController;
  float timeInterval = kDefaultInterval;
  // The rewarded-video contract of the triple collection, and where its statistics go.
  std::shared_ptr<game::RewardedVideo> video;
  std::shared_ptr<game::StatReporter> stats;

  // The income of an absence of seconds at base money per second, through the bands.
  static double Income(double base, std::int64_t seconds);

  // Calls OnGetOffline with the waiting income, at once when it is known, else when it
  // is; nothing at all while the tutorial is unfinished.
  void OfflineFuture(std::function<void(double)> OnGetOffline);
  // The plain amount onto the balance, with the coin shower and the label.
  void TryCollect();
  // Three times the amount after a rewarded video whose "Status" is true; onDone then.
  void TryDoubleCollect(std::function<void()> onDone);

  bool GetOffline() const { return _getOffline; }
  double OfflineIncome() const { return _offlineIncome; }
  std::int64_t lastActiveTime() const;
  engine::EventSink<double> OnGetOfflineIncome() { return engine::SinkOf(_onGetOfflineIncome); }

 protected:
  void Start() override;

 private:
  void Collect(double amount);

  Clock _clock;
  std::unique_ptr<foundation::ESLong> _lastActiveTime;
  bool _getOffline = false;
  double _offlineIncome = 0;
  engine::Event<double> _onGetOfflineIncome;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace ui
