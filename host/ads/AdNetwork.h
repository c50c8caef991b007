// The desktop's stand-in ad networks. Whether an ad is there follows the fill setting;
// full-screen ads (rewarded video, interstitial) are AdOverlays, the banner is a strip at
// the bottom of the screen, and native, float and box ads fill the rectangle the game gives
// ("left|top|width|height" in screen fractions from the top-left). Everything is drawn on
// one canvas of the host above the game's interface, kept across scene loads (made again
// when a restart destroyed it). The ads advertise the subjects the program hands over, in turn,
// asked for each ad shown (so they speak the language of that moment).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/json/Json.h"
#include "host/ads/AdOverlay.h"
#include "host/ads/AdSettings.h"
#include "host/ads/AdSubject.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace host {

class AdNetwork {
 public:
  static constexpr int kSortingOrder = 30000;  // above every interface module of the game
  static constexpr float kBannerHeight = 150;  // canvas units
  enum class Slot { Native, Float, Box };

  // Sends a reply to a callback ID of the game (nothing for -1).
  using Reply = std::function<void(std::int32_t id, const foundation::JObject& content)>;

  AdNetwork(AdSettings settings, Reply reply);

  void Attach(engine::World* world) { _world = world; }
  // What the ads advertise, taken in turn; empty: AdSubject::House.
  using Subjects = std::function<std::vector<AdSubject>()>;
  void SetSubjects(Subjects subjects) { _subjects = std::move(subjects); }
  void SetSubjects(std::vector<AdSubject> subjects);
  // The banner and the rectangle ads showing take their subjects' words again (after a
  // change of language); a full-screen ad keeps its own until it ends.
  void Relabel();
  AdSettings& settings() { return _settings; }
  // Tests replace the chance (a number in [0, 1) per ask).
  void SetRandom(std::function<double()> random) { _random = std::move(random); }

  // Whether a rewarded video is loaded; decided once per video by the fill setting (never
  // without a world to show it in).
  bool IsVideoReady();
  // Replies start when it shows, then finish with "Status" true only for a video watched to
  // its end; with nothing to show, finish says false at once.
  void ShowVideo(std::int32_t start, std::int32_t finish);
  void ShowInter(std::int32_t start, std::int32_t finish);
  void ShowBanner();
  void HideBanner();
  // A malformed rectangle text is logged and shows nothing.
  void ShowRect(Slot slot, std::string_view info);
  void HideRect(Slot slot);

  // The full-screen ad showing now, or null.
  AdOverlay* current() const { return _current.get(); }
  engine::GameObject* banner() const { return _banner.object.get(); }
  engine::GameObject* rect(Slot slot) const;

  // "left|top|width|height", each 0..1 and inside the screen; none when it is not.
  static std::optional<std::array<float, 4>> ParseRect(std::string_view info);

 private:
  bool Fills();
  engine::GameObject* Layer();
  // A shown banner or rectangle ad, and the turn of the subject it advertises.
  struct Card {
    engine::Ref<engine::GameObject> object;
    std::size_t turn = 0;
  };

  std::size_t NextTurn();
  AdSubject Subject(std::size_t turn) const;
  Card AdCard(engine::GameObject& parent, std::string name, bool wide);
  void Label(const Card& card) const;
  void ShowFullScreen(AdOverlay::Kind kind, std::int32_t start, std::int32_t finish);

  AdSettings _settings;
  Reply _reply;
  engine::World* _world = nullptr;
  std::function<double()> _random;
  std::mt19937 _engine{std::random_device{}()};
  std::optional<bool> _videoLoaded;
  Subjects _subjects;
  std::size_t _nextSubject = 0;
  engine::Ref<engine::GameObject> _layer;
  engine::Ref<AdOverlay> _current;
  Card _banner;
  std::map<Slot, Card> _rects;
};

}  // namespace host
