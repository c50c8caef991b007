// The rewarded-video contract that every reward of the game follows, written once: ask
// whether a video is ready and tell the player when none is; mute the music while one
// plays; grant the reward only when the finish result's "Status" reads true, then report
// "使用激励视频" with the reward's "type".
//
// The ads module of the platform client fills in the hooks. This base is also the stand-in
// while there is none: it never has a video ready, so a reward asked for only shows the tip.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"
#include "foundation/json/JRef.h"
#include "foundation/values/MulticastCallback.h"

namespace game {

class StatReporter;

class RewardedVideo {
 public:
  // The ads module's result object of a finished video ("Status": the reward was earned).
  using Result = foundation::JRef<foundation::JObject>;
  using ResultHandler = std::function<void(const Result&)>;

  virtual ~RewardedVideo() = default;

  // Plays one video for the reward named type (the statistics "type"). onRewarded runs
  // later, on the frame loop, and only for a video watched to the end. This object is a
  // long-lived service (the ads module): it must outlive the video.
  void Play(std::string type, std::function<void()> onRewarded, std::shared_ptr<StatReporter> stats);

  // Whether a finish result grants the reward: "Status" true; missing or unreadable is false.
  static bool Rewarded(const Result& result);

  // Told the reward's type after every video watched to the end, by whichever service
  // played it (the game's statistics count them here).
  static foundation::MulticastCallback<std::string>& OnWatched();

 protected:
  // The hooks. A video shown calls onStart when it starts and onFinish once when it ends.
  virtual bool IsVideoReady() { return false; }
  virtual void ShowVideo(ResultHandler onStart, ResultHandler onFinish);
  // The common tip with a localized text.
  virtual void ShowTip(const std::string& text);
  virtual void SetMusicMuted(bool muted);
};

}  // namespace game
