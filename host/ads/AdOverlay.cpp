#include "host/ads/AdOverlay.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "game/art/ArtCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/RealTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace host {
namespace {

using namespace engine;

RectTransform& Placed(GameObject& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
  auto& rect = parent.AddChild(std::move(name)).AddComponent<RectTransform>();
  rect.SetPlaced(anchor, at, size);
  return rect;
}

UIText& Caption(GameObject& parent, std::string name, std::string text, float size, Vec2 at, Vec2 box) {
  auto& label = Placed(parent, std::move(name), {0.5f, 0.5f}, at, box).gameObject().AddComponent<UIText>(std::move(text), size);
  label.SetColor(Color::White());
  label.SetBold(true);
  label.SetOutlineColor({0, 0, 0, 0.5f});
  label.SetBestFit(size * 0.5f);
  return label;
}

std::string Title(std::string_view cuisine) {
  std::string name(cuisine);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "The " + name + " Bistro";
}

}  // namespace

AdOverlay& AdOverlay::Open(GameObject& parent, Kind kind, double seconds, std::string_view cuisine, Ended ended) {
  GameObject& root = parent.AddChild(kind == Kind::Video ? "RewardedVideo" : "Interstitial");
  root.AddComponent<RectTransform>().SetStretch();
  root.AddComponent<UIImage>().SetColor({0.05f, 0.05f, 0.08f, kind == Kind::Video ? 1.0f : 0.85f});  // takes every press

  const float cardHeight = kind == Kind::Video ? 1500 : 1200;
  GameObject& card = Placed(root, "Card", {0.5f, 0.5f}, {0, 0}, {960, cardHeight}).gameObject();
  auto& face = card.AddComponent<UIImage>("UI/Panel");
  face.SetSliced(40);
  face.SetColor({0.98f, 0.93f, 0.82f, 1});
  const std::string room = game::ArtCatalog::Room(cuisine);
  GameObject& picture = Placed(card, "Picture", {0.5f, 1}, {0, -360}, {880, 620}).gameObject();
  picture.AddComponent<UIImage>(room).SetRaycastTarget(false);
  GameObject& emblem = Placed(card, "Emblem", {0.5f, 1}, {0, -720}, {240, 240}).gameObject();
  emblem.AddComponent<UIImage>(game::ArtCatalog::Emblem(cuisine)).SetRaycastTarget(false);
  Caption(card, "Title", Title(cuisine), 84, {0, cardHeight / 2 - 920}, {900, 120}).SetColor({0.35f, 0.23f, 0.13f, 1});
  Caption(card, "Slogan", kind == Kind::Video ? "Open it in your chain today!" : "Now serving, just down the street",
          50, {0, cardHeight / 2 - 1040}, {880, 90})
      .SetColor({0.55f, 0.38f, 0.2f, 1});

  for (int dish = 0; dish < 3; ++dish) {
    GameObject& food = Placed(card, "Dish" + std::to_string(dish), {0.5f, 0}, {-260.0f + 260.0f * static_cast<float>(dish), 170},
                              {200, 200})
                           .gameObject();
    food.AddComponent<UIImage>(game::ArtCatalog::Dish(cuisine, dish, dish)).SetRaycastTarget(false);
  }

  auto& overlay = root.AddComponent<AdOverlay>();
  overlay._kind = kind;
  overlay._remaining = seconds;
  overlay._ended = std::move(ended);
  overlay._countdown = &Caption(root, "Countdown", "", 54, {0, 0}, {700, 90});
  overlay._countdown->gameObject().GetComponent<RectTransform>()->SetPlaced({0.5f, 1}, {0, -90}, {700, 90});

  GameObject& close = Placed(root, "Close", {1, 1}, {-90, -90}, {120, 120}).gameObject();
  auto& closeImage = close.AddComponent<UIImage>("UI/Close");
  (void)closeImage;
  overlay._closeClick = close.AddComponent<Button>().OnClick().Subscribe([&overlay] { overlay.Close(); });
  overlay._close = &close;
  overlay.Refresh();
  return overlay;
}

bool AdOverlay::closable() const { return _kind == Kind::Video || _remaining <= 0; }

bool AdOverlay::Close() {
  if (_over || !closable()) return false;
  End(false);
  return true;
}

void AdOverlay::Update() {
  if (_over) return;
  _remaining -= RealTime::deltaTime();
  if (_kind == Kind::Video && _remaining <= 0) {
    End(true);
    return;
  }
  Refresh();
}

void AdOverlay::Refresh() {
  const int seconds = static_cast<int>(std::ceil(std::max(0.0, _remaining)));
  if (UIText* text = _countdown.get())
    text->SetText(_kind == Kind::Video ? "Reward in " + std::to_string(seconds) + " s"
                                       : (seconds > 0 ? "Close in " + std::to_string(seconds) + " s" : "Ad"));
  if (GameObject* close = _close.get()) close->SetActive(closable());
}

void AdOverlay::End(bool earned) {
  _over = true;
  Ended ended = std::move(_ended);
  world().Destroy(gameObject());
  if (ended) ended(earned);
}

}  // namespace host
