/*
 * Builds the main screen in one pass and then keeps it in step with the restaurant in view. Build
 * equips the camera and the unlock buttons first, then creates the canvas and fills it from top to
 * bottom, as the parts need the controller and the camera mover stored on the screen beforehand.
 * Start subscribes to the camera's CurrentRestaurant, and from then on each change passes through
 * SwitchRestaurantContext to the flag, the name, the list entries and the side colours. Presses on
 * the upgrade handles are only passed on by name.
 */
#include "ui/main/MainScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/BesideViewport.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIModule.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRenderer.h"
#include "game/GameController.h"
#include "game/art/ArtCatalog.h"
#include "game/Restaurant.h"
#include "game/scene/RestaurantLayout.h"
#include "ui/ModMenu.h"
#include "ui/camera/CameraMove.h"
#include "ui/camera/ScreenFit.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/DoubleIncome.h"
#include "ui/main/LeftItem.h"
#include "ui/main/ListLayout.h"
#include "ui/main/MoneyLabel.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using engine::Color;
using engine::GameObject;
using engine::UIImage;
using engine::UIText;
using engine::Vec2;

namespace {

constexpr Color kBar = UIStyle::kBar;
constexpr Color kWell{0.1f, 0.06f, 0.03f, 0.55f};  // the money's sunken box
constexpr Color kGold = UIStyle::kGold;
constexpr Color kOutline = UIStyle::kGoldRim;
constexpr float kAppearSeconds = 0.25f;
constexpr float kTelevisionPriceSize = 0.8f;  // world units

// Icons ignore raycasts, so a press on one reaches the button it lies on.
UIImage& Icon(GameObject& parent, std::string name, std::string_view sprite, Vec2 anchor, Vec2 at, Vec2 size) {
  GameObject& o = UIStyle::Place(parent, std::move(name), anchor, at, size).gameObject();
  auto& image = o.AddComponent<UIImage>(sprite);
  image.SetRaycastTarget(false);
  return image;
}

UIText& Text(GameObject& parent, std::string name, float size, Color color, Vec2 anchor, Vec2 at, Vec2 box,
             engine::TextAlignment alignment = engine::TextAlignment::Center) {
  GameObject& o = UIStyle::Place(parent, std::move(name), anchor, at, box).gameObject();
  auto& text = o.AddComponent<UIText>("", size);
  text.SetColor(color);
  text.SetAlignment(alignment);
  // The text may shrink to 55% of its size to fit its box, so 40 goes down to 22. BuildList
  // replaces this limit with the one from its layout.
  text.SetBestFit(size * 0.55f);
  text.SetRaycastTarget(false);
  return text;
}

// A short pop when the screen first shows: from a little smaller to its size.
void Appear(GameObject& o, float delay) {
  // The small scale is set at once and not when the delay ends, so a delayed object waits at 0.82
  // instead of jumping down from full size.
  o.transform().SetLocalScale({0.82f, 0.82f, 1});
  engine::Tweens::ScaleTo(o.transform(), 1.0f, kAppearSeconds).SetDelay(delay).SetEase(engine::Ease::OutBack);
}

}  // namespace

MainScreen& MainScreen::Build(engine::World& world, game::GameController& controller, GameObject& camera,
                              const MainScreenLinks& links) {
  // A ScreenFit already on the camera is reused. CameraMove and CurrentRestaurant are added
  // without such a check, so Build is meant to run once per camera.
  auto& fit = camera.GetComponent<ScreenFit>() ? *camera.GetComponent<ScreenFit>() : camera.AddComponent<ScreenFit>();
  (void)fit;
  auto& move = camera.AddComponent<CameraMove>();
  const int count = static_cast<int>(controller.restaurants.size());
  move.top = game::RestaurantLayout::RestaurantY(0);
  // With no restaurants both ends of the camera's range are the first restaurant's height, rather
  // than an index of -1.
  move.bottom = game::RestaurantLayout::RestaurantY(count > 0 ? count - 1 : 0);
  move.pageHeight = game::RestaurantLayout::kHeight;
  auto& current = camera.AddComponent<CurrentRestaurant>();
  // CurrentRestaurant gets its own copy of the list, so a restaurant added to the controller later
  // is not tracked by it.
  current.restaurants = controller.restaurants;

  for (const auto& restaurant : controller.restaurants) {
    if (!restaurant || !restaurant->unlockButton) continue;
    auto& unlock = restaurant->unlockButton->gameObject().AddComponent<RestaurantUnlockButton>();
    unlock.gameController = &controller;
    unlock.showInterstitial = links.showInterstitial;
    unlock.unlockAdRate = links.unlockAdRate;
    // From a sofa the price is a key figure: 45 rather than 28 pixels at 1080 rows.
    if (links.television && restaurant->unlockButton->costLabel)
      restaurant->unlockButton->costLabel->SetFontSize(kTelevisionPriceSize);
  }

  GameObject& root = world.CreateObject(std::string(kName));
  root.AddComponent<engine::UICanvas>().SetSortingOrder(kSortingOrder);
  auto& screen = root.AddComponent<MainScreen>();
  // These three go in before the Build calls below: BuildTop and BuildDoubleIncome hand on the
  // controller, and BuildList reads both the controller and the camera mover.
  screen._controller = &controller;
  screen._current = &current;
  screen._camera = &move;
  GameObject& safe = UIStyle::Stretch(root, "Safe").gameObject();
  safe.AddComponent<engine::SafeArea>();
  screen.BuildTop(safe);
  screen.BuildHandles(safe);
  screen.BuildList(safe, links.television);
  screen.BuildDoubleIncome(safe, links);
  return screen;
}

// The bar's middle is 96 below the safe area's top and its height 156, so it covers 18 to 174; the
// handle row starts at 192.
void MainScreen::BuildTop(GameObject& safe) {
  GameObject& top = UIStyle::Place(safe, "Top", {0.5f, 1}, {0, -96}, {1050, 156}).gameObject();
  UIStyle::Sliced(top, "UI/Panel", kBar).SetRaycastTarget(false);
  _flag = &Icon(top, "Flag", "Emblem/american", {0, 0.5f}, {86, 0}, {116, 116});
  // From the flag to the money box: a long name keeps as much of its size as it can.
  _name = &Text(top, "Name", 40, UIStyle::kCream, {0, 0.5f}, {301, 0}, {288, 96}, engine::TextAlignment::Left);
  _name->SetBold(true);
  _name->SetWrap(true);  // a long name takes two lines before it shrinks

  // Measured from the bar's left edge the box runs from 460 to 890, between the name, which ends
  // at 445, and the settings button, which starts at 908. Widening one of the three means moving
  // its neighbours.
  GameObject& box = UIStyle::Place(top, "MoneyBox", {0.5f, 0.5f}, {150, 0}, {430, 108}).gameObject();
  UIStyle::Sliced(box, "UI/Panel", kWell, 36).SetRaycastTarget(false);
  Icon(box, "MoneyIcon", "Money/Coin", {0, 0.5f}, {52, 0}, {88, 88});
  UIText& money = Text(box, "Money", 56, kGold, {0.5f, 0.5f}, {38, 0}, {320, 96});
  money.SetBold(true);
  money.SetOutlineColor(kOutline);
  // MoneyLabel looks for the text on its own object, so it has to sit on the text's object and not
  // on the box.
  money.gameObject().AddComponent<MoneyLabel>().gameController = _controller.get();

  GameObject& settings = UIStyle::Place(top, "Settings", {1, 0.5f}, {-82, 0}, {120, 120}).gameObject();
  UIStyle::Sliced(settings, "UI/Button", UIStyle::kBlue, 34);
  _subscriptions.push_back(settings.AddComponent<engine::Button>().OnClick().Subscribe([this] { OpenSettings(); }));
  Icon(settings, "Icon", "UI/Gear", {0.5f, 0.5f}, {0, 4}, {84, 84});
}

// The row covers 192 to 332 below the safe area's top; the portrait list starts at 350.
void MainScreen::BuildHandles(GameObject& safe) {
  GameObject& row = UIStyle::Place(safe, "Upgrades", {0.5f, 1}, {0, -262}, {1050, 140}).gameObject();
  // Icons, captions and tints are matched to kHandles by index, so the four arrays must keep the
  // same order.
  static constexpr std::array<std::string_view, 4> kIcons{"UI/Speed", "UI/Seats", "UI/Foods", "UI/Drinks"};
  static constexpr std::array<std::string_view, 4> kCaptions{"speed", "seats", "foods", "drinks"};
  static constexpr std::array<Color, 4> kTints{UIStyle::kOrange, UIStyle::kGreen, UIStyle::kRed, UIStyle::kBlue};
  for (std::size_t i = 0; i < kHandles.size(); ++i) {
    // The middles fall at -393.75, -131.25, 131.25 and 393.75. Handles 250 wide at steps of 262.5
    // leave gaps of 12.5 and fit in the row's 1050.
    const float x = -393.75f + 262.5f * static_cast<float>(i);
    GameObject& handle = UIStyle::Place(row, std::string(kHandles[i]), {0.5f, 0.5f}, {x, 0}, {250, 124}).gameObject();
    UIStyle::Sliced(handle, "UI/Button", kTints[i], 36);
    // The click handler keeps this view by value; it points into the constant kHandles, so it
    // stays valid after the loop.
    const std::string_view name = kHandles[i];
    _subscriptions.push_back(
        handle.AddComponent<engine::Button>().OnClick().Subscribe([this, name] { _handleClick.Invoke(name); }));
    // The caption starts right of the icon, so a long word never runs over it.
    Icon(handle, "Icon", kIcons[i], {0, 0.5f}, {54, 6}, {78, 78});
    UIText& caption = Text(handle, "Label", 36, Color::White(), {0, 0.5f}, {170, 6}, {144, 70});
    caption.SetBold(true);
    caption.SetText(foundation::LocalizedUtil::T(kCaptions[i]));
    // Where the handle's drop-down list hangs.
    UIStyle::Place(handle, "Drop", {0.5f, 0}, {0, -8}, {250, 0});
    _handles[i] = &handle;
  }
}

// Portrait and television share this code and differ only in the ListLayout values, except that
// the television's list also gets BesideViewport.
void MainScreen::BuildList(GameObject& safe, bool television) {
  const ListLayout l = television ? ListLayout::Television() : ListLayout::Portrait();
  GameObject& list = UIStyle::Place(safe, "Restaurants", l.listAnchor, l.listAt, l.listSize).gameObject();
  if (l.beyondViewport) list.AddComponent<engine::BesideViewport>().side = engine::BesideViewport::Side::Left;
  const auto alignment = l.leftAligned ? engine::TextAlignment::Left : engine::TextAlignment::Center;
  auto text = [&](GameObject& entry, const char* name, const ListLayout::Part& part, float size, Color color) {
    UIText& t = Text(entry, name, size, color, part.anchor, part.at, part.size, alignment);
    // A set smallest size wins over the share: on television a name of 60 stops at 50, while the
    // portrait rate of 25 stops at 15.5. The min keeps the limit from exceeding the font size
    // itself.
    t.SetBestFit(l.smallest > 0 ? std::min(size, l.smallest) : size * l.smallestShare);
    return &t;
  };
  for (std::size_t i = 0; i < _controller->restaurants.size(); ++i) {
    game::Restaurant* restaurant = _controller->restaurants[i].get();
    if (!restaurant) continue;
    // The first middle is half an entry below the list's top; in portrait, with 112 high entries
    // and gaps of 8, they fall at -56, -176 and so on. The index also counts skipped null
    // restaurants, which leave an empty place.
    const float y = -l.entry.y / 2 - static_cast<float>(i) * (l.entry.y + l.gap);
    GameObject& entry = UIStyle::Place(list, restaurant->ID, {0.5f, 1}, {0, y}, l.entry).gameObject();
    auto& item = entry.AddComponent<LeftItem>();
    item.face = &UIStyle::Sliced(entry, "UI/Panel", kBar, 30);
    // LeftItem subscribes to this button in its Start, so the button has to be on the entry by
    // then.
    entry.AddComponent<engine::Button>();
    // The sprite named here is a placeholder; LeftItem::Start puts in the restaurant's own icon.
    item.flag = &Icon(entry, "Flag", "Emblem/american", l.flag.anchor, l.flag.at, l.flag.size);
    item.rateText = text(entry, "Rate", l.rate, l.rateSize, kGold);
    if (l.names) {
      item.nameText = text(entry, "Name", l.name, l.nameSize, UIStyle::kCream);
      item.nameText->SetWrap(l.twoLineNames);
      item.nameText->SetBold(l.boldNames);
    }
    item.rateText->SetOutlineColor(kOutline);  // gold reads on the orange of the entry in view too
    item.lockMark = &Icon(entry, "Lock", "UI/Lock", l.lock.anchor, l.lock.at, l.lock.size).gameObject();
    item.camera = _camera.get();
    item.restaurant = restaurant;
    // Gives the face its resting tint; the first restaurant switch highlights the right entry.
    item.SetCurrent(false);
    _items.push_back(&item);
  }
}

// Anchored at the bottom right: half the width plus 20 puts the right edge 20 from the side, and
// the button covers 174 to 310 above the bottom, clear of the banner's 150.
void MainScreen::BuildDoubleIncome(GameObject& safe, const MainScreenLinks& links) {
  GameObject& button = UIStyle::Place(safe, "DoubleIncome", {1, 0}, {-20 - kDoubleIncomeWidth / 2, kDoubleIncomeY},
                                      {kDoubleIncomeWidth, kDoubleIncomeHeight})
                          .gameObject();
  UIStyle::Sliced(button, "UI/Button", UIStyle::kGreen, 40);
  button.AddComponent<engine::Button>();
  Icon(button, "Icon", "UI/Video", {0, 0.5f}, {66, 6}, {88, 88});
  // The label spans 118 to 330 of the button's 352, starting just right of the icon, which ends at
  // 110.
  UIText& label = Text(button, "Label", 38, Color::White(), {0, 0.5f}, {224, 6}, {212, 84});
  label.SetBold(true);
  label.SetWrap(true);  // two words take two lines rather than shrink
  constexpr engine::Vec2 kBadge{80, 56};
  // The badge's middle is 6 below the button's top edge (22 - 28), so with a height of 56 it
  // reaches 22 above that edge. kDoubleIncomeTop counts on this rise.
  GameObject& badge = UIStyle::Place(button, "Badge", {1, 1}, {-44, kBadgeRise - kBadge.y / 2}, kBadge).gameObject();
  UIStyle::Sliced(badge, "UI/Badge", UIStyle::kRed, 26).SetRaycastTarget(false);
  Text(badge, "Times", 34, Color::White(), {0.5f, 0.5f}, {0, 2}, {76, 54}).SetText("x2");
  // Shares the object with the Button added above, because DoubleIncome finds its button there in
  // Start.
  auto& doubler = button.AddComponent<DoubleIncome>();
  doubler.label = &label;
  doubler.gameController = _controller.get();
  doubler.video = links.video;
  doubler.stats = links.stats;
  _doubleIncome = &doubler;
}

void MainScreen::Start() {
  if (_current) {
    _subscriptions.push_back(
        _current->OnRestaurantChange().Subscribe([this](game::Restaurant& r) { SwitchRestaurantContext(r); }));
    // CurrentRestaurant may have announced its first restaurant before the subscription existed,
    // so the current one is also read directly. If there is none yet, the event brings it later.
    if (game::Restaurant* r = _current->Restaurant()) SwitchRestaurantContext(*r);
  }
  float delay = 0;
  // Each handle found starts 0.04 s after the one before. With all four present they start at 0.04
  // to 0.16 s and the double-income button at 0.20 s, so the last pop ends at 0.45 s.
  for (const auto& handle : _handles)
    if (handle) Appear(*handle, delay += 0.04f);
  if (_doubleIncome) Appear(_doubleIncome->gameObject(), delay + 0.04f);
}

// Safe to repeat for the same restaurant, as it only sets values. Parts that are gone are skipped
// one by one, so the rest still update.
void MainScreen::SwitchRestaurantContext(game::Restaurant& restaurant) {
  // The bars beside the game on a wide window take the room's wall.
  if (auto* camera = _current ? _current->gameObject().GetComponent<engine::Camera>() : nullptr) {
    const game::ArtCatalog::RoomColors room = game::ArtCatalog::Walls(restaurant.ID);
    camera->SetSideColors(room.wall, room.trim);
  }
  if (_flag) _flag->SetSprite(restaurant.icon);
  if (_name) _name->SetText(restaurant.Name());
  // Goes through the whole list, so the entry highlighted before loses its tint in the same pass.
  for (const auto& item : _items)
    if (item) item->SetCurrent(item->restaurant.get() == &restaurant);
}

// Names are compared exactly with kHandles, and an unknown one gives null, so callers have to test
// the result.
GameObject* MainScreen::Handle(std::string_view name) const {
  for (std::size_t i = 0; i < kHandles.size(); ++i)
    if (kHandles[i] == name) return _handles[i].get();
  return nullptr;
}

void MainScreen::OpenSettings() {
  // Checked before the dialog stack is asked, so a game without this template logs a line and the
  // press has no other effect.
  if (!world().prefabs().Contains(kSettingPopup)) {
    engine::Log::Info("the settings are not built into this game yet (no template ", kSettingPopup, ")");
    return;
  }
  ModMenu::Of(world()).Overlay({std::string(kSettingPopup)});
}

}  // namespace ui
