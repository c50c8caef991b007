/*
 * Decides whether an ad is available, draws it on a shared canvas layer and reports the outcome
 * through the reply callback. Full-screen ads pass through ShowFullScreen, which admits one at a
 * time and leaves the rest to an AdOverlay; the banner and the rectangle ads are cards built by
 * AdCard. Both kinds draw their subjects from one running turn counter. A world must be attached
 * before anything can show, because Layer creates the canvas in it on first use.
 */
#include "host/ads/AdNetwork.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "host/HostReply.h"

namespace host {
namespace {

using namespace engine;

const char* SlotName(AdNetwork::Slot slot) {
  switch (slot) {
    case AdNetwork::Slot::Native: return "NativeAd";
    case AdNetwork::Slot::Float: return "FloatAd";
    case AdNetwork::Slot::Box: return "BoxAd";
  }
  return "Ad";
}

}  // namespace

AdNetwork::AdNetwork(AdSettings settings, Reply reply) : _settings(settings), _reply(std::move(reply)) {}

bool AdNetwork::Fills() {
  if (_settings.fill >= 1) return true;
  if (_settings.fill <= 0) return false;
  // The draw lies in [0, 1) and must be below the share: with a fill of 0.25, a draw of 0.2 gives
  // an ad and 0.25 does not.
  const double chance = _random ? _random() : std::uniform_real_distribution<double>(0, 1)(_engine);
  return chance < _settings.fill;
}

GameObject* AdNetwork::Layer() {
  // The reference gives null once the layer is destroyed, and the next ad then builds a new one.
  if (GameObject* layer = _layer.get()) return layer;
  if (!_world) return nullptr;
  GameObject& layer = _world->CreateObject("HostAds");
  layer.AddComponent<UICanvas>().SetSortingOrder(kSortingOrder);
  layer.AddComponent<RectTransform>().SetStretch();
  _world->DontDestroyOnLoad(layer);
  _layer = &layer;
  return &layer;
}

void AdNetwork::SetSubjects(std::vector<AdSubject> subjects) {
  // A fixed list is wrapped in a function, so the readers of _subjects need only one form.
  _subjects = [subjects = std::move(subjects)] { return subjects; };
}

// Returns the current turn and then advances the counter. While there are no subjects the counter
// stands still, so a list that arrives later starts at the turn it would have had.
std::size_t AdNetwork::NextTurn() {
  const bool any = _subjects && !_subjects().empty();  // the house card takes no turn
  return any ? _nextSubject++ : _nextSubject;
}

AdSubject AdNetwork::Subject(std::size_t turn) const {
  const std::vector<AdSubject> subjects = _subjects ? _subjects() : std::vector<AdSubject>{};
  if (subjects.empty()) return AdSubject::House();
  // The turn is wrapped at each lookup, so it stays valid if the list changes length: with 3
  // subjects turn 4 gives index 1, with 2 subjects index 0.
  return subjects[turn % subjects.size()];
}

bool AdNetwork::IsVideoReady() {
  if (!_world) return false;  // nothing to show it on
  // The draw is kept until ShowVideo clears it, so repeated questions about the same video get the
  // same answer.
  if (!_videoLoaded) _videoLoaded = Fills();
  return *_videoLoaded;
}

void AdNetwork::ShowVideo(std::int32_t start, std::int32_t finish) {
  // Asking through IsVideoReady honours an answer the game has already been given, and makes the
  // draw now if it never asked.
  const bool loaded = IsVideoReady();
  _videoLoaded.reset();  // the next video is decided anew
  if (!loaded) {
    _reply(finish, *HostReply::Failure("no fill"));
    return;
  }
  ShowFullScreen(AdOverlay::Kind::Video, start, finish);
}

void AdNetwork::ShowInter(std::int32_t start, std::int32_t finish) {
  // Unlike a video, an interstitial is drawn afresh on each call; nothing is remembered.
  if (!Fills()) {
    _reply(finish, *HostReply::Failure("no fill"));
    return;
  }
  ShowFullScreen(AdOverlay::Kind::Interstitial, start, finish);
}

void AdNetwork::ShowFullScreen(AdOverlay::Kind kind, std::int32_t start, std::int32_t finish) {
  GameObject* layer = Layer();
  // A refused ad gets only the finish reply, never start, and takes no turn, because NextTurn is
  // reached only further down.
  if (!layer || _current) {
    _reply(finish, *HostReply::Failure(layer ? "an ad is showing already" : "there is no screen to show an ad on"));
    return;
  }
  _reply(start, *HostReply::Success());
  const double seconds = kind == AdOverlay::Kind::Video ? _settings.videoSeconds : _settings.interCloseSeconds;
  const bool video = kind == AdOverlay::Kind::Video;
  // The callback holds this object's address, so the network must outlive an overlay that can
  // still end.
  _current = &AdOverlay::Open(*layer, kind, seconds, Subject(NextTurn()), [this, finish, video](bool earned) {
    engine::Log::Info(video ? (earned ? "the rewarded video was watched to its end" : "the rewarded video was closed early")
                            : "the interstitial was closed");
    auto reply = HostReply::Success();
    // Success already carries a true status; for a video it is replaced by whether the reward was
    // earned. A closed interstitial keeps true.
    if (video) reply->Set("Status", foundation::JToken::Create(earned));
    _reply(finish, *reply);
  });
}

AdNetwork::Card AdNetwork::AdCard(GameObject& parent, std::string name, bool wide) {
  GameObject& card = parent.AddChild(std::move(name));
  card.AddComponent<RectTransform>();
  auto& face = card.AddComponent<UIImage>("UI/Panel");  // takes the presses on the ad itself
  face.SetSliced(24);
  face.SetColor({0.98f, 0.93f, 0.82f, 1});
  // The turn is taken once and stored with the card, so the emblem, the first text and later
  // relabelling refer to the same turn.
  const Card shown{&card, NextTurn()};
  GameObject& emblem = card.AddChild("Emblem");
  auto& emblemRect = emblem.AddComponent<RectTransform>();
  emblemRect.SetAnchorMin({0, 0});
  // A wide card has its emblem in the left fifth with the text beside it; otherwise the emblem
  // fills the lower 60 percent and the text sits above.
  emblemRect.SetAnchorMax({wide ? 0.2f : 1.0f, wide ? 1.0f : 0.6f});
  emblemRect.SetOffsets({12, 12}, {-12, -12});
  emblem.AddComponent<UIImage>(Subject(shown.turn).emblem).SetRaycastTarget(false);
  GameObject& text = card.AddChild("Text");
  auto& textRect = text.AddComponent<RectTransform>();
  textRect.SetAnchorMin({wide ? 0.22f : 0.0f, wide ? 0.0f : 0.6f});
  textRect.SetAnchorMax({1, 1});
  // A wide card's text keeps clear of the screen's edge, where a long line would touch it.
  textRect.SetOffsets({8, 8}, {wide ? -32.0f : -8.0f, -8});
  auto& label = text.AddComponent<UIText>("", 48);
  label.SetColor({0.35f, 0.23f, 0.13f, 1});
  label.SetBestFit(18);
  Label(shown);
  return shown;
}

// Finds the text through the card's object, so an empty card or one whose object is gone is passed
// over. Relabel can therefore call this without checking what is showing.
void AdNetwork::Label(const Card& card) const {
  GameObject* object = card.object.get();
  GameObject* text = object ? object->Find("Text") : nullptr;
  UIText* label = text ? text->GetComponent<UIText>() : nullptr;
  if (!label) return;
  const AdSubject subject = Subject(card.turn);
  label->SetText(foundation::LocalizedUtil::Format(subject.words.banner, {subject.title}));
}

void AdNetwork::Relabel() {
  Label(_banner);
  for (const auto& [slot, card] : _rects) Label(card);
}

void AdNetwork::ShowBanner() {
  GameObject* layer = Layer();
  // A banner already showing stays as it is and no turn is used.
  if (!layer || banner()) return;
  _banner = AdCard(*layer, "Banner", true);
  auto& rect = *_banner.object->GetComponent<RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 0});
  rect.SetPivot({0.5f, 0});
  rect.SetOffsets({0, 0}, {0, kBannerHeight});
}

void AdNetwork::HideBanner() {
  if (GameObject* shown = banner()) shown->world().Destroy(*shown);
  _banner = {};
}

std::optional<std::array<float, 4>> AdNetwork::ParseRect(std::string_view info) {
  std::array<float, 4> values{};
  std::size_t at = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The last part takes all the remaining text, so a fifth field ends up inside it and fails the
    // full-match test below.
    const std::size_t end = i < 3 ? info.find('|', at) : info.size();
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view part = info.substr(at, end - at);
    const auto result = std::from_chars(part.data(), part.data() + part.size(), values[i]);
    // The number must fill its whole part, which rejects blanks and trailing letters. from_chars
    // also accepts "inf" and "nan", hence the test for finite values.
    if (result.ec != std::errc() || result.ptr != part.data() + part.size() || !std::isfinite(values[i])) return std::nullopt;
    at = end + 1;
  }
  const auto [left, top, width, height] = values;
  // The slack absorbs rounding in the game's fractions: a right edge at 1.00005 passes, one at
  // 1.001 does not.
  const float slack = 1e-4f;
  if (left < -slack || top < -slack || width <= 0 || height <= 0 || left + width > 1 + slack || top + height > 1 + slack)
    return std::nullopt;
  return values;
}

void AdNetwork::ShowRect(Slot slot, std::string_view info) {
  const auto values = ParseRect(info);
  if (!values) {
    engine::Log::Warning("the host shows no ", SlotName(slot), ": \"", info, "\" is not left|top|width|height inside the screen");
    return;
  }
  GameObject* layer = Layer();
  if (!layer) return;
  // The old card goes only after the text has parsed and a layer exists, so a malformed rectangle
  // leaves the slot's present ad in place.
  HideRect(slot);
  const auto [left, top, width, height] = *values;
  // Compares screen fractions, not pixels: 0.8 by 0.2 is wide (0.8 > 0.32), 0.4 by 0.3 is not (0.4
  // < 0.48).
  const Card card = AdCard(*layer, SlotName(slot), width > height * 1.6f);
  auto& rect = *card.object->GetComponent<RectTransform>();
  // The game measures from the top and anchors from the bottom, so the vertical axis is flipped:
  // top 0.1 with height 0.2 gives anchors from 0.7 to 0.9.
  rect.SetAnchorMin({left, 1 - top - height});
  rect.SetAnchorMax({left + width, 1 - top});
  rect.SetOffsets({0, 0}, {0, 0});
  _rects[slot] = card;
}

void AdNetwork::HideRect(Slot slot) {
  if (GameObject* card = rect(slot)) card->world().Destroy(*card);
  _rects.erase(slot);
}

GameObject* AdNetwork::rect(Slot slot) const {
  const auto it = _rects.find(slot);
  return it == _rects.end() ? nullptr : it->second.object.get();
}

}  // namespace host
