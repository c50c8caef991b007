// The rewarded-video contract as every reward of the game follows it, over the ads module:
// a video only when the host has one ready (else the tip "video_not_ready"), the music
// muted from the video's start to its end, the reward only when the finish reply's
// "Status" is true, then the statistics event "使用激励视频" with the reward's type.
//
// Shared() is the one service every reward feature calls:
//   RewardedVideoAds::Shared()->Play(StatEvent::kVideoGift, [] { ...grant... });
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/data/ads/RewardedVideo.h"
#include "game/data/stats/StatReporter.h"

namespace GameClient {

class RewardedVideoAds : public game::RewardedVideo {
 public:
  // The one instance (lives for the whole program, so a video may outlive a scene).
  static const std::shared_ptr<RewardedVideoAds>& Shared();

  // Play with the statistics going to the client's analytics.
  void Play(std::string type, std::function<void()> onRewarded);
  using game::RewardedVideo::Play;

  // The statistics reporter that hands events to StatEvent (the analytics module).
  static std::shared_ptr<game::StatReporter> Statistics();

 protected:
  bool IsVideoReady() override;
  void ShowVideo(ResultHandler onStart, ResultHandler onFinish) override;
  void ShowTip(const std::string& text) override;
  void SetMusicMuted(bool muted) override;
};

}  // namespace GameClient
