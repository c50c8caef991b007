// A statistics reporter that counts the rewarded videos watched into the game's figures
// and hands every event on to the reporter it wraps.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/data/stats/StatReporter.h"
#include "game/stats/GameStatistics.h"

namespace game {

class StatisticsReporter final : public StatReporter {
 public:
  StatisticsReporter(GameStatistics& statistics, std::shared_ptr<StatReporter> next)
      : _statistics(&statistics), _next(std::move(next)) {}

  void Trigger(std::string_view id, const Params& params) override {
    if (id == kRewardedVideo && _statistics) _statistics->RecordVideoWatched();
    if (_next) _next->Trigger(id, params);
    else StatReporter::Trigger(id, params);
  }

 private:
  engine::Ref<GameStatistics> _statistics;
  std::shared_ptr<StatReporter> _next;
};

}  // namespace game
