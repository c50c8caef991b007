// The main screen over the world, laid out on a 1080-wide reference screen and kept
// inside the safe area: the restaurant's flag and name with the balance and the settings
// at the top, the row of the four upgrade drop-down handles under them, the restaurant
// list at the side and the double-income button at the bottom. It follows the restaurant
// in view (CurrentRestaurant on the world camera, which also carries CameraMove and
// ScreenFit).
//
// Hooks for the panels built on it: the handles are the objects "Main/SpeedList",
// "Main/SeatsList", "Main/FoodsList" and "Main/DrinksList" (each a Button with a child
// "Drop" where its list hangs), and OnHandleClick names the handle pressed. "Main/Settings"
// opens "UI/SettingPopup" through the dialog stack when that template is registered.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/EventSink.h"
#include "engine/event/Subscription.h"
#include "ui/main/RestaurantUnlockButton.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
class World;
}  // namespace engine

namespace game {
class GameController;
class Restaurant;
class RewardedVideo;
class StatReporter;
}  // namespace game

namespace ui {

class CameraMove;
class CurrentRestaurant;
class DoubleIncome;
class LeftItem;

// What the main screen needs from the platform: the rewarded-video contract, where its
// statistics go, and the interstitial after a restaurant purchase with its share.
struct MainScreenLinks {
  std::shared_ptr<game::RewardedVideo> video;
  std::shared_ptr<game::StatReporter> stats;
  RestaurantUnlockButton::ShowInterstitial showInterstitial;
  std::function<float()> unlockAdRate;
  // Watched on a television from a sofa: the restaurant list goes on the bar left of the
  // game at ten-foot sizes (ListLayout::Television), and a locked restaurant's price grows.
  bool television = false;
};

class MainScreen : public engine::Component {
 public:
  static constexpr std::string_view kName = "Main";
  static constexpr std::string_view kSettingPopup = "UI/SettingPopup";
  static constexpr std::array<std::string_view, 4> kHandles{"SpeedList", "SeatsList", "FoodsList", "DrinksList"};
  static constexpr int kSortingOrder = 10;  // under every dialog of ModMenu
  // The banner ad runs along the bottom edge (150 canvas units on the host); the screen's
  // own controls stay above it.
  static constexpr float kBannerRoom = 150;
  // The double-income button at the bottom right: its middle above the banner, its size,
  // and the top of the badge over its corner, which what stands above it keeps clear of.
  static constexpr float kDoubleIncomeY = kBannerRoom + 92;
  static constexpr float kDoubleIncomeWidth = 352, kDoubleIncomeHeight = 136;
  static constexpr float kBadgeRise = 22;  // how far the badge stands out above the button
  static constexpr float kDoubleIncomeTop = kDoubleIncomeY + kDoubleIncomeHeight / 2 + kBadgeRise;

  // Puts CameraMove, ScreenFit and CurrentRestaurant on the camera, the unlock behaviour
  // on every restaurant's unlock button, and builds the screen.
  static MainScreen& Build(engine::World& world, game::GameController& controller, engine::GameObject& camera,
                           const MainScreenLinks& links);

  // A handle of kHandles by name, or null.
  engine::GameObject* Handle(std::string_view name) const;
  engine::EventSink<std::string_view> OnHandleClick() { return engine::SinkOf(_handleClick); }

  CurrentRestaurant* currentRestaurant() const { return _current.get(); }
  CameraMove* cameraMove() const { return _camera.get(); }
  DoubleIncome* doubleIncome() const { return _doubleIncome.get(); }
  const std::vector<engine::Ref<LeftItem>>& leftItems() const { return _items; }

  // Shows a restaurant on the screen: its flag and name, and its entry highlighted.
  void SwitchRestaurantContext(game::Restaurant& restaurant);
  void OpenSettings();

 protected:
  void Start() override;

 private:
  void BuildTop(engine::GameObject& safe);
  void BuildHandles(engine::GameObject& safe);
  void BuildList(engine::GameObject& safe, bool television);
  void BuildDoubleIncome(engine::GameObject& safe, const MainScreenLinks& links);

  engine::Ref<game::GameController> _controller;
  engine::Ref<CurrentRestaurant> _current;
  engine::Ref<CameraMove> _camera;
  engine::Ref<DoubleIncome> _doubleIncome;
  engine::Ref<engine::UIImage> _flag;
  engine::Ref<engine::UIText> _name;
  std::array<engine::Ref<engine::GameObject>, 4> _handles;
  std::vector<engine::Ref<LeftItem>> _items;
  std::vector<engine::Subscription> _subscriptions;
  engine::Event<std::string_view> _handleClick;
};

}  // namespace ui
