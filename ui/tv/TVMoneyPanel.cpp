#include "ui/tv/TVMoneyPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/BeyondViewport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/Restaurant.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/IncomeLabel.h"
#include "ui/main/MainScreen.h"
#include "ui/main/MoneyLabel.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using engine::Color;
using engine::GameObject;
using engine::UIImage;
using engine::UIText;
using engine::Vec2;

namespace {

constexpr Color kIncome{0.6f, 0.95f, 0.55f, 1};
// The bar right of a 608-pixel game on a 1920-pixel window is 1165 canvas units wide.
constexpr float kBarWidth = 1165;
constexpr Vec2 kPanel{1040, 560};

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
  text.SetBestFit(size * 0.75f);
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace

TVMoneyPanel& TVMoneyPanel::Build(MainScreen& screen, game::GameController& controller) {
  GameObject& safe = *screen.gameObject().Find("Safe");
  GameObject& panel =
      UIStyle::Place(safe, "TVMoney", {1, 1}, {kBarWidth / 2, -330 - kPanel.y / 2}, kPanel).gameObject();
  panel.AddComponent<engine::BeyondViewport>();
  UIStyle::Sliced(panel, "UI/Panel", UIStyle::kBar, 48).SetRaycastTarget(false);
  auto& self = panel.AddComponent<TVMoneyPanel>();
  self._screen = &screen;
  self._flag = &Icon(panel, "Flag", "Emblem/american", {100, 170}, 130);
  self._name = &Label(panel, "Name", kNameSize, UIStyle::kCream, {190 + 400, 170}, {800, 100});
  Icon(panel, "Coin", "Money/Coin", {100, 0}, 140);
  UIText& money = Label(panel, "Money", kMoneySize, UIStyle::kGold, {190 + 400, 0}, {800, 180});
  money.SetOutlineColor(UIStyle::kGoldRim);
  money.gameObject().AddComponent<MoneyLabel>().gameController = &controller;
  UIText& income = Label(panel, "Income", kIncomeSize, kIncome, {190 + 400, -170}, {800, 120});
  income.gameObject().AddComponent<IncomeLabel>().gameController = &controller;
  return self;
}

void TVMoneyPanel::Start() {
  CurrentRestaurant* current = _screen ? _screen->currentRestaurant() : nullptr;
  if (!current) return;
  _subscriptions.push_back(current->OnRestaurantChange().Subscribe([this](game::Restaurant& r) { Show(r); }));
  if (game::Restaurant* r = current->Restaurant()) Show(*r);
}

void TVMoneyPanel::Show(game::Restaurant& restaurant) {
  if (_flag) _flag->SetSprite(restaurant.icon);
  if (_name) _name->SetText(restaurant.Name());
}

}  // namespace ui
