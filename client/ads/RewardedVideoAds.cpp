/*
 * Connects the game's rewarded-video flow to the client's ads module, tip, music and statistics.
 * The overrides that need the client or the audio manager look it up at each call and cope with
 * its absence, so the one shared instance holds no pointer to a client that may be replaced.
 * Exceptions from the ads module are logged and stop here.
 */
#include "client/ads/RewardedVideoAds.h"

#include <utility>

#include "client/Client.h"
#include "client/ads/AdsModule.h"
#include "client/analytics/StatEvent.h"
#include "engine/core/Log.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/audio/AudioManager.h"
#include "ui/widgets/CommonTip.h"

namespace GameClient {
namespace {

// Statistics of the game's services, handed to the client's events by their ID.
class StatEventReporter : public game::StatReporter {
 public:
  // Builds the StatEvent from the ID on the spot, so an event needs no named constant to be
  // reported; it then goes to whichever receiver is routed at that moment.
  void Trigger(std::string_view id, const Params& params) override {
    StatParams values;
    for (const auto& [name, value] : params) values.emplace(name, value);
    StatEvent(std::string(id)).Trigger(values);
  }
};

}  // namespace

// Created at the first call; later calls return the same pointer.
const std::shared_ptr<RewardedVideoAds>& RewardedVideoAds::Shared() {
  static const std::shared_ptr<RewardedVideoAds> shared = std::make_shared<RewardedVideoAds>();
  return shared;
}

std::shared_ptr<game::StatReporter> RewardedVideoAds::Statistics() {
  static const std::shared_ptr<game::StatReporter> reporter = std::make_shared<StatEventReporter>();
  return reporter;
}

// Adds the client's reporter and forwards to the base class's Play, which the using declaration in
// the header keeps visible beside this overload.
void RewardedVideoAds::Play(std::string type, std::function<void()> onRewarded) {
  Play(std::move(type), std::move(onRewarded), Statistics());
}

// No client, no ads module and a failing host all count as no video ready.
bool RewardedVideoAds::IsVideoReady() {
  Client* client = Client::Ins();
  if (!client || !client->Ads) return false;
  try {
    return client->Ads->IsVideoReady("");
  } catch (const std::exception& e) {
    engine::Log::Error("the host cannot tell whether a video is ready: ", e.what());
    return false;
  }
}

void RewardedVideoAds::ShowVideo(ResultHandler onStart, ResultHandler onFinish) {
  Client* client = Client::Ins();
  // Neither onStart nor onFinish is called on this path.
  if (!client || !client->Ads) return;
  try {
    client->Ads->ShowVideo("", std::move(onStart), std::move(onFinish));
  } catch (const std::exception& e) {
    // A host that fails to show leaves the player where they were, told there is no video.
    engine::Log::Error("the host could not show the video: ", e.what());
    ShowTip(foundation::LocalizedUtil::T(foundation::LString::video_not_ready));
  }
}

void RewardedVideoAds::ShowTip(const std::string& text) { ui::CommonTip::Show(text); }

void RewardedVideoAds::SetMusicMuted(bool muted) {
  ui::AudioManager* audio = ui::AudioManager::Ins();
  if (!audio) return;
  if (muted)
    audio->VideoPlayStart();
  else
    audio->VideoPlayCancel();
}

}  // namespace GameClient
