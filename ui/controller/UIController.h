// The one component of the main screen that ties the interface to the simulation: it
// keeps the screen bound to the restaurant in view (and refreshes it when that one is
// unlocked), answers taps on a chef's hearth and on the barman (an unlock offer in the
// cost popup when locked, else the station's panel), collects the tip piles the player
// taps (flown to the balance with the tip sound), plays the coin shower and the floating
// amount of a reward, and opens the offline-earnings popup when there are earnings.
//
// Its effects are drawn on its own canvas, over the main screen and under every dialog.
// Distances are canvas units of the 1080-wide reference screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vec3.h"
#include "foundation/async/Singleton.h"
#include "ui/offline/Offline.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class UICanvas;
class World;
}  // namespace engine

namespace game {
class GameController;
class Restaurant;
}  // namespace game

namespace ui {

class CommonPopup;
class CurrentRestaurant;
class MainScreen;

// What the controller needs besides the scene: the rewarded videos with their statistics,
// the wall clock of the offline earnings, and the pieces other screens build (each
// optional; a missing one is logged when it is needed).
struct UIControllerLinks {
  std::shared_ptr<game::RewardedVideo> video;
  std::shared_ptr<game::StatReporter> stats;
  Offline::Clock clock;
  // The panel of a hired chef (restaurant ID, chef index) and of a hired barman.
  std::function<void(const std::string&, int)> openChefPanel;
  std::function<void(const std::string&)> openBarManPanel;
  // The four drop-down lists of the restaurant in view (speed, seats, foods, drinks).
  std::function<void(game::Restaurant&)> bindLists;
};

class UIController : public foundation::Singleton<UIController> {
 public:
  static constexpr const char* kLabelUpPath = "Prefabs/MoneyLabelUp";
  static constexpr const char* kCoinPath = "Prefabs/ShowerCoin";
  static constexpr const char* kCollectPath = "Prefabs/CollectMoney";
  static constexpr const char* kTipSound = "Audio/tip";
  static constexpr int kSortingOrder = 12;  // over the main screen (10), under the dialogs (100)
  static constexpr int kCoins = 6;
  static constexpr float kCoinGap = 0.1f;
  static constexpr float kCoinSpread = 150;  // a coin lands this far at most from where it appears
  static constexpr float kLabelLift = -110;  // the label starts this far under the balance
  static constexpr float kLabelRise = 90;    // and rises towards it

  // Registers the controller's templates and builds it with its offline earnings service
  // over the main screen (whose money icon is where collected money flies).
  static UIController& Build(engine::World& world, game::GameController& controller, MainScreen& screen,
                             UIControllerLinks links);
  static void RegisterTemplates(engine::World& world);

  engine::Ref<game::GameController> gameController;
  engine::Ref<engine::Camera> wordCamer;
  engine::Ref<CurrentRestaurant> currentRestaurant;
  engine::Ref<MainScreen> mainScreen;
  engine::Ref<Offline> offline;
  engine::Ref<engine::RectTransform> moneyIconPos;  // where collected money flies
  engine::Ref<engine::RectTransform> labelAnchor;   // where the floating label starts
  engine::Ref<engine::RectTransform> startPos;      // where the shower's coins appear
  engine::Ref<engine::RectTransform> endPos;        // where they fly to
  UIControllerLinks links;

  void OnChefClick(const std::string& resID, int chefIndex);
  void OnBarManClick(const std::string& resID, bool isTutorial);
  void ShowMoney();
  void ShowLabelUp(std::string str);
  void SwitchRestaurantContext(game::Restaurant& restaurant);
  // A tap that picked object: a tip pile there is credited (once) and flown to the balance.
  bool CollectMoney(engine::GameObject* picked);

  // How many coins the showers made so far and how many tips were collected (for checks).
  int coinsShown() const { return _coinsShown; }
  int tipsCollected() const { return _tipsCollected; }

 protected:
  void SingletonAwake() override;
  void Start() override;

 private:
  CommonPopup* OpenCostPopup();
  engine::Task CoinShower();
  void DropCoin();
  // The canvas point in the middle of a widget (none: the middle of the screen).
  engine::Vec3 CanvasPoint(const engine::RectTransform* at) const;
  engine::Vec3 WorldToCanvas(engine::Vec3 world) const;
  game::Restaurant* Find(const std::string& resID) const;

  engine::Ref<engine::UICanvas> _canvas;
  std::vector<engine::Subscription> _subscriptions;
  int _coinsShown = 0;
  int _tipsCollected = 0;
};

}  // namespace ui
