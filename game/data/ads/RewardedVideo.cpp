/*
 * Turns a reward request into a tip or a video with two callbacks. Play moves the reward, its type
 * and the reporter into the finish callback, which holds them until the video ends. The hook
 * bodies here show and mute nothing, so overrides supply the real effects.
 */
#include "game/data/ads/RewardedVideo.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/json/JToken.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/data/stats/StatReporter.h"

namespace game {

void RewardedVideo::Play(std::string type, std::function<void()> onRewarded, std::shared_ptr<StatReporter> stats) {
  if (!IsVideoReady()) {
    ShowTip(foundation::LocalizedUtil::T(foundation::LString::video_not_ready));
    return;
  }
  ShowVideo([this](const Result&) { SetMusicMuted(true); },
            [this, type = std::move(type), onRewarded = std::move(onRewarded), stats = std::move(stats)](const Result& result) {
              // Comes before the reward test, so a video that earns nothing still gives the music
              // back.
              SetMusicMuted(false);
              if (!Rewarded(result)) return;
              if (onRewarded) onRewarded();
              if (stats) stats->Trigger(StatReporter::kRewardedVideo, {{"type", type}});
              OnWatched().Invoke(type);
            });
}

foundation::MulticastCallback<std::string>& RewardedVideo::OnWatched() {
  // One list shared by every RewardedVideo object, created on the first call.
  static foundation::MulticastCallback<std::string> watched;
  return watched;
}

bool RewardedVideo::Rewarded(const Result& result) { return result && (*result)["Status"]->OptBool(false); }

void RewardedVideo::ShowVideo(ResultHandler, ResultHandler) {}

void RewardedVideo::ShowTip(const std::string& text) { engine::Log::Info("tip: ", text); }

void RewardedVideo::SetMusicMuted(bool) {}

}  // namespace game
