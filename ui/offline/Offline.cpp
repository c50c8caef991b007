/*
 * Turns the time since the last recorded moment into money and holds that amount until one
 * collection takes it. Start measures the absence, starts the recording timer, then computes and
 * announces the income; OfflineFuture hands it to listeners that ask before or after that point.
 * _getOffline marks an amount as waiting and Collect clears it, so TryCollect and TryDoubleCollect
 * do not both pay it.
 */
#include "ui/offline/Offline.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rx/Streams.h"
#include "foundation/values/ESLong.h"
#include "game/GameController.h"
#include "game/data/ads/RewardedVideo.h"
#include "game/data/money/CurrencyTool.h"
#include "game/stats/GameStatistics.h"
#include "ui/controller/UIController.h"
#include "ui/rewards/RewardRate.h"
#include "ui/widgets/TimeUtil.h"

namespace ui {

namespace {

struct Band {
  int hours;
  float rate;
};
// The hours are lengths, not end points: the bands end 3, 15, 39, 75 and 123 hours into the
// absence.
constexpr std::array<Band, 5> kBands{{{3, 0.3f}, {12, 0.2f}, {24, 0.15f}, {36, 0.1f}, {48, 0.05f}}};
constexpr const char* kVideoType = "离线收益";

}  // namespace

Offline::Offline(Clock clock) : _clock(clock ? std::move(clock) : Clock(&TimeUtil::Timestamp)) {}

// Defined here because the unique_ptr member needs the complete ESLong, which the header only
// declares.
Offline::~Offline() = default;

// Walks the bands in order, paying the full ones and then a part of the next. Four hours at base
// 10 give 10 * 0.3 * 10800 = 32400 plus 10 * 0.2 * 3600 = 7200, about 39600. Time left after the
// last band adds nothing.
double Offline::Income(double base, std::int64_t seconds) {
  double sum = 0;
  std::int64_t left = seconds;
  for (const Band& band : kBands) {
    const std::int64_t length = static_cast<std::int64_t>(band.hours) * 3600;
    if (left < length) {
      // The share is taken in single precision, as the rates are.
      sum += base * static_cast<double>(band.rate * static_cast<float>(left));
      break;
    }
    sum += base * static_cast<double>(band.rate * static_cast<float>(band.hours) * 60.0f * 60.0f);
    left -= length;
  }
  return sum;
}

std::int64_t Offline::lastActiveTime() const { return _lastActiveTime ? _lastActiveTime->Value() : 0; }

void Offline::Start() {
  _lastActiveTime = std::make_unique<foundation::ESLong>(kLastActiveKey, _clock(), true);
  // Must be read before the timer below overwrites the stored time.
  const std::int64_t away = _clock() - _lastActiveTime->Value();
  _subscriptions.push_back(engine::Streams::Interval(kRecordSeconds).Subscribe(*this, [this](std::uint64_t) {
    _lastActiveTime->Value(_clock());
  }));
  if (away < 0) {
    engine::Log::Warning("offline earnings: the last active time is ", -away,
                         " s ahead of the clock (was the clock set back?); nothing is paid this time");
    return;
  }
  // At the default 60, an absence of 59 s pays nothing and one of 60 s pays.
  if (!(timeInterval <= static_cast<float>(away))) return;
  const double base = gameController ? RewardRate::Of(*gameController) : 0;
  _offlineIncome = Income(base, away);
  _getOffline = true;
  engine::Log::Info("offline earnings: ", away, " s away at ", base, "/s earn ", _offlineIncome);
  _onGetOfflineIncome.Invoke(_offlineIncome);
}

// The callback is dropped, not kept, while the tutorial is unfinished, so the caller has to ask
// again later.
void Offline::OfflineFuture(std::function<void(double)> OnGetOffline) {
  if (!OnGetOffline || !gameController || !gameController->IsFinishTutorial().Value()) return;
  if (_getOffline) {
    OnGetOffline(_offlineIncome);
    return;
  }
  _subscriptions.push_back(_onGetOfflineIncome.Subscribe(std::move(OnGetOffline)));
}

void Offline::Collect(double amount) {
  if (gameController) {
    gameController->MoneyServices().AddMoney(amount);
    if (auto* figures = gameController->gameObject().GetComponent<game::GameStatistics>()) figures->RecordOfflineEarnings(amount);
  }
  if (uiController) {
    uiController->ShowMoney();
    uiController->ShowLabelUp("+" + game::CurrencyTool::CurrencyFormat(amount, "F1", true));
  }
  _getOffline = false;
  _offlineIncome = 0;
}

void Offline::TryCollect() {
  if (_getOffline) Collect(_offlineIncome);
}

void Offline::TryDoubleCollect(std::function<void()> onDone) {
  if (!_getOffline) return;
  if (!video) {
    engine::Log::Warning("offline earnings: no rewarded video service; the triple collection is not offered");
    return;
  }
  engine::Ref<Offline> self = this;
  video->Play(kVideoType, [self, onDone = std::move(onDone)] {
    // Collected plainly meanwhile (the popup was closed another way): nothing is left to triple.
    if (!self || !self->_getOffline) return;
    self->Collect(3 * self->_offlineIncome);
    if (onDone) onDone();
  }, stats);
}

}  // namespace ui
