/*
 * Builds and runs a single full-screen ad, from its layout to the callback that reports its end.
 * Open creates the objects, fills in the component's state and draws the first countdown; after
 * that Update lowers the remaining time each frame and Refresh mirrors it on screen. A video ends
 * by itself at zero or early through Close, while an interstitial waits for Close. Both ways meet
 * in End, which destroys the ad and calls back.
 */
#include "host/ads/AdOverlay.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/RealTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"

namespace host {
namespace {

using namespace engine;

RectTransform& Placed(GameObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
  auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
  rect.SetPlaced(anchor, at, size);
  return rect;
}

UIText& Caption(GameObject& parent, std::string name, std::string text, float size, Vec2 anchor, Vec2 at, Vec2 box) {
  auto& label = Placed(parent, std::move(name), anchor, at, box).gameObject().AddComponent<UIText>(std::move(text), size);
  label.SetColor(Color::White());
  label.SetBold(true);
  label.SetOutlineColor({0, 0, 0, 0.5f});
  label.SetBestFit(size * 0.5f);
  return label;
}

// Dark words on the light card read best without the outline the countdown needs.
void OnCard(UIText& label, Color color) {
  label.SetColor(color);
  label.SetOutlineColor(Color::Clear());
}

}  // namespace

AdOverlay& AdOverlay::Open(GameObject& parent, Kind kind, double seconds, const AdSubject& subject, Ended ended) {
  GameObject& root = parent.AddChild(kind == Kind::Video ? "RewardedVideo" : "Interstitial");
  root.AddComponent<RectTransform>().SetStretch();
  // A video's backdrop is opaque; an interstitial lets a little of the game show through.
  root.AddComponent<UIImage>().SetColor({0.05f, 0.05f, 0.08f, kind == Kind::Video ? 1.0f : 0.85f});  // takes every press

  // Both kinds share one card, laid out from its top: the picture with the emblem on its lower
  // edge, the title and the slogan, then the row of small pictures clear of the words.
  GameObject& card = Placed(root, "Card", {0.5f, 0.5f}, {0, 0}, {960, kCardHeight}).gameObject();
  auto& face = card.AddComponent<UIImage>("UI/Panel");
  face.SetSliced(40);
  face.SetColor({0.98f, 0.93f, 0.82f, 1});
  GameObject& picture = Placed(card, "Picture", {0.5f, 1}, {0, -360}, {880, 620}).gameObject();
  // The pictures on the card ignore presses, as does the emblem.
  picture.AddComponent<UIImage>(subject.picture).SetRaycastTarget(false);
  GameObject& emblem = Placed(card, "Emblem", {0.5f, 1}, {0, -720}, {240, 240}).gameObject();
  emblem.AddComponent<UIImage>(subject.emblem).SetRaycastTarget(false);
  OnCard(Caption(card, "Title", subject.title, 84, {0.5f, 1}, {0, -920}, {900, 120}), {0.35f, 0.23f, 0.13f, 1});
  OnCard(Caption(card, "Slogan", kind == Kind::Video ? subject.words.videoSlogan : subject.words.interSlogan, 50,
                 {0.5f, 1}, {0, -1040}, {880, 90}),
         {0.55f, 0.38f, 0.2f, 1});

  for (std::size_t dish = 0; dish < subject.extras.size(); ++dish) {
    // The row is centred, 260 units from one picture to the next: three pictures sit at -260, 0
    // and 260, two at -130 and 130.
    GameObject& food = Placed(card, "Dish" + std::to_string(dish), {0.5f, 0}, {260.0f * (static_cast<float>(dish) - static_cast<float>(subject.extras.size() - 1) / 2), 170},
                              {200, 200})
                           .gameObject();
    food.AddComponent<UIImage>(subject.extras[dish]).SetRaycastTarget(false);
  }

  auto& overlay = root.AddComponent<AdOverlay>();
  overlay._kind = kind;
  overlay._remaining = seconds;
  overlay._ended = std::move(ended);
  overlay._words = subject.words;
  overlay._countdown = &Caption(root, "Countdown", "", 54, {0.5f, 1}, {0, -90}, {700, 90});

  GameObject& close = Placed(root, "Close", {1, 1}, {-90, -90}, {120, 120}).gameObject();
  auto& closeImage = close.AddComponent<UIImage>("UI/Close");
  (void)closeImage;
  // A press goes through Close, so it meets the same checks as a call from code.
  overlay._closeClick = close.AddComponent<Button>().OnClick().Subscribe([&overlay] { overlay.Close(); });
  overlay._close = &close;
  // Draws the countdown and sets the close control's visibility now, before the first Update. The
  // fields above must be filled by this point.
  overlay.Refresh();
  return overlay;
}

// A video may be closed at any time, at the cost of its reward; an interstitial only once its time
// has run out.
bool AdOverlay::closable() const { return _kind == Kind::Video || _remaining <= 0; }

bool AdOverlay::Close() {
  if (_over || !closable()) return false;
  End(false);
  return true;
}

void AdOverlay::Update() {
  if (_over) return;
  _remaining -= RealTime::deltaTime();
  // Only a video ends on time. An interstitial's remaining time runs on below zero until the
  // player closes it.
  if (_kind == Kind::Video && _remaining <= 0) {
    End(true);
    return;
  }
  Refresh();
}

void AdOverlay::Refresh() {
  // Rounds up, so 2.1 seconds left shows 3, and 0 appears only when the time is really over.
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, _remaining)));
  // Skips the work while the whole second is unchanged. This cannot miss the moment an
  // interstitial becomes closable, because the rounded value reaches 0 exactly when the remaining
  // time does. The initial -1 matches no real value, so the first call always draws.
  if (seconds == _shownSeconds) return;
  _shownSeconds = seconds;
  if (UIText* text = _countdown.get())
    text->SetText(_kind == Kind::Interstitial && seconds <= 0
                      ? _words.closable
                      : foundation::LocalizedUtil::Format(_kind == Kind::Video ? _words.rewardIn : _words.closeIn,
                                                          {std::to_string(seconds)}));
  if (GameObject* close = _close.get()) close->SetActive(closable());
}

void AdOverlay::End(bool earned) {
  // Set first, so that from here on Close and Update do nothing and the end is reported once.
  _over = true;
  // The callback is moved to a local variable because the object that owns it is destroyed on the
  // next line. It runs last, and no member is touched after it.
  Ended ended = std::move(_ended);
  world().Destroy(gameObject());
  if (ended) ended(earned);
}

}  // namespace host
