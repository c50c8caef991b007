/*
 * Lays out a column of icons and labels on a fixed-size panel and feeds them in three ways.
 * MoneyLabel and IncomeLabel components are given the controller, the handle rows get TextMirror
 * components pointed at the main screen's own texts, and the flag and name are written by Show.
 * Start calls Show for the current restaurant and subscribes it to later changes. Build stores the
 * screen before it calls BuildHandleRows, which looks the handles up through it.
 */
#include "ui/tv/TVMoneyPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/BesideViewport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/IncomeLabel.h"
#include "ui/main/MainScreen.h"
#include "ui/main/MoneyLabel.h"
#include "ui/widgets/TextMirror.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using engine::Color;
using engine::GameObject;
using engine::UIImage;
using engine::UIText;
using engine::Vec2;

namespace {

constexpr Color kIncome{0.6f, 0.95f, 0.55f, 1};
constexpr float kSmallest = 50;  // best fit stops at 28 pixels
constexpr float kRow = 110;  // one upgrade handle's row
// The height is 560 for the part above the rows, four rows of 110 and 40 left at the bottom: 1040
// in all. The 4 has to agree with the size of MainScreen::kHandles.
constexpr Vec2 kPanel{1040, 560 + 4 * kRow + 40};
// Children are anchored at mid-height, so kTop - d means d units below the panel's top edge.
constexpr float kTop = kPanel.y / 2;

UIImage& Icon(GameObject& parent, const char* name, std::string_view sprite, Vec2 at, float size) {
  GameObject& o = UIStyle::Place(parent, name, {0, 0.5f}, at, {size, size}).gameObject();
  auto& image = o.AddComponent<UIImage>(sprite);
  image.SetRaycastTarget(false);
  return image;
}

UIText& Label(GameObject& parent, const char* name, float size, Color color, Vec2 at, Vec2 box) {
  GameObject& o = UIStyle::Place(parent, name, {0, 0.5f}, at, box).gameObject();
  auto& text = o.AddComponent<UIText>("", size);
  text.SetColor(color);
  text.SetAlignment(engine::TextAlignment::Left);
  text.SetBold(true);
  // Text may shrink to three quarters of its size but not below kSmallest: 150 gives 112.5, while
  // 60 would give 45 and is held at 50.
  text.SetBestFit(std::max(size * 0.75f, kSmallest));
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace

TVMoneyPanel& TVMoneyPanel::Build(MainScreen& screen, game::GameController& controller) {
  // The screen's "Safe" child has to exist before this is called, as it is dereferenced at once.
  GameObject& safe = *screen.gameObject().Find("Safe");
  GameObject& panel =
      UIStyle::Place(safe, "TVMoney", {1, 1}, {0, -330 - kPanel.y / 2}, kPanel).gameObject();
  // Made for the 1165 units of a 1920 x 1080 window's bar; a narrower one scales it down.
  panel.AddComponent<engine::BesideViewport>().side = engine::BesideViewport::Side::Right;
  UIStyle::Sliced(panel, "UI/Panel", UIStyle::kBar, 48).SetRaycastTarget(false);
  auto& self = panel.AddComponent<TVMoneyPanel>();
  self._screen = &screen;
  self._flag = &Icon(panel, "Flag", "Emblem/american", {100, kTop - 110}, 130);
  // Positions are written as left edge plus half the width: 190 + 400 for a box 800 wide.
  self._name = &Label(panel, "Name", kNameSize, UIStyle::kCream, {190 + 400, kTop - 110}, {800, 100});
  Icon(panel, "Coin", "Money/Coin", {100, kTop - 280}, 140);
  UIText& money = Label(panel, "Money", kMoneySize, UIStyle::kGold, {190 + 400, kTop - 280}, {800, 180});
  money.SetOutlineColor(UIStyle::kGoldRim);
  money.gameObject().AddComponent<MoneyLabel>().gameController = &controller;
  UIText& income = Label(panel, "Income", kIncomeSize, kIncome, {190 + 400, kTop - 450}, {800, 120});
  income.gameObject().AddComponent<IncomeLabel>().gameController = &controller;
  // The first row's centre is 520 - 560 - 55 = -95 and the fourth's -425, so the rows end at -480,
  // 40 above the panel's bottom edge.
  self.BuildHandleRows(panel, kTop - 560 - kRow / 2);
  return self;
}

// The four upgrade handles' captions and counts repeated at ten-foot size (the handles in
// the game's column stay the controls).
void TVMoneyPanel::BuildHandleRows(GameObject& panel, float firstY) {
  for (std::size_t i = 0; i < MainScreen::kHandles.size(); ++i) {
    GameObject* handle = _screen ? _screen->Handle(MainScreen::kHandles[i]) : nullptr;
    if (!handle) continue;
    // Taken from the handle's index, so a handle that is not found leaves a gap and the other rows
    // keep their places.
    const float y = firstY - static_cast<float>(i) * kRow;
    GameObject& row = UIStyle::Place(panel, std::string(MainScreen::kHandles[i]), {0, 0.5f}, {520, y}, {1000, kRow}).gameObject();
    // The sprite name is copied once, while the panel is built; the two texts get a mirror
    // component instead.
    if (auto* icon = handle->Find("Icon") ? handle->Find("Icon")->GetComponent<UIImage>() : nullptr)
      Icon(row, "Icon", icon->sprite().name, {80, 0}, 88);
    // The name serves both as the new label's name and as the path searched under the handle, so
    // it must match the handle's own child.
    auto mirror = [&](const char* name, float size, Color color, Vec2 at, Vec2 box) {
      UIText& label = Label(row, name, size, color, at, box);
      GameObject* from = handle->Find(name);
      label.gameObject().AddComponent<TextMirror>().source = from ? from->GetComponent<UIText>() : nullptr;
    };
    mirror("Label", kRowSize, UIStyle::kCream, {170 + 280, 0}, {560, 96});
    mirror("Level", kRowSize, UIStyle::kGold, {750 + 110, 0}, {220, 96});
  }
}

void TVMoneyPanel::Start() {
  CurrentRestaurant* current = _screen ? _screen->currentRestaurant() : nullptr;
  if (!current) return;
  // The subscription is kept in a member because its handler captures this panel.
  _subscriptions.push_back(current->OnRestaurantChange().Subscribe([this](game::Restaurant& r) { Show(r); }));
  // The restaurant already in view is shown directly, without waiting for a change; if there is
  // none yet, the name stays empty and the flag is the one set in Build.
  if (game::Restaurant* r = current->Restaurant()) Show(*r);
}

void TVMoneyPanel::Show(game::Restaurant& restaurant) {
  if (_flag) _flag->SetSprite(restaurant.icon);
  if (_name) _name->SetText(restaurant.Name());
}

}  // namespace ui
