/*
 * Wires the main screen to the simulation and plays the reward effects on a canvas of its own.
 * Build creates the offline service and the controller and fills in their references. Start reads
 * those references to subscribe to clicks and restaurant changes, so it has to run after Build has
 * set them. A click goes through Find to a restaurant, then either to a panel callback or to the
 * cost popup, whose buttons run a purchase through Try. Tips and coins are short-lived template
 * instances under this object, each destroyed by the last step of its own tween.
 */
#include "ui/controller/UIController.h"

#include <exception>
#include <utility>

#include "engine/async/Delay.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "game/Money.h"
#include "game/Restaurant.h"
#include "game/data/money/CurrencyTool.h"
#include "game/stats/GameStatistics.h"
#include "ui/audio/AudioManager.h"
#include "ui/controller/ControllerTemplates.h"
#include "ui/controller/Dialogs.h"
#include "ui/camera/CameraMove.h"
#include "ui/main/CurrentRestaurant.h"
#include "ui/main/MainScreen.h"
#include "ui/main/MoneyLabelUp.h"
#include "ui/offline/OfflinePopup.h"
#include "ui/widgets/CommonPopup.h"

namespace ui {

using engine::GameObject;
using engine::Vec3;

namespace {

// The popups' prices and the floating tip amount share this format, so equal sums read alike in
// both.
std::string Amount(double value) { return game::CurrencyTool::CurrencyFormat(value, "F1", true); }

// Runs a purchase of a popup; a refusal is logged and leaves the popup open.
void Try(const char* what, const std::function<void()>& purchase, engine::Ref<CommonPopup> popup) {
  // A purchase signals refusal by throwing a std::exception. Anything else it throws passes
  // through to the caller.
  try {
    purchase();
  } catch (const std::exception& e) {
    engine::Log::Error(what, " refused: ", e.what());
    return;
  }
  // Reached only when the purchase returned normally. The reference is tested because the purchase
  // is arbitrary code that may have ended the popup already.
  if (popup) Dialogs::Close(popup->gameObject());
}

// Passes null through, so a widget path that Find doesn't know becomes an empty anchor, which
// CanvasPoint later turns into the canvas origin.
engine::RectTransform* RectOf(GameObject* object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

UIController& UIController::Build(engine::World& world, game::GameController& controller, MainScreen& screen,
                                  UIControllerLinks links) {
  // CollectMoney, DropCoin and ShowLabelUp look their templates up by path, so these are
  // registered before the controller can run.
  RegisterTemplates(world);
  GameObject& offlineObject = world.CreateObject("Offline");
  auto& offline = offlineObject.AddComponent<Offline>(links.clock);
  offline.gameController = &controller;
  offline.video = links.video;
  offline.stats = links.stats;

  GameObject& root = world.CreateObject("UIController");
  // SingletonAwake looks for the canvas on this same object, so the canvas is added before the
  // controller.
  root.AddComponent<engine::UICanvas>().SetSortingOrder(kSortingOrder);
  auto& ui = root.AddComponent<UIController>();
  ui.gameController = &controller;
  ui.mainScreen = &screen;
  ui.currentRestaurant = screen.currentRestaurant();
  // Without a camera wordCamer stays empty, and a collected tip's effect starts from the middle of
  // the canvas instead of from the pile.
  if (screen.cameraMove()) ui.wordCamer = screen.cameraMove()->gameObject().GetComponent<engine::Camera>();
  ui.offline = &offline;
  offline.uiController = &ui;
  ui.moneyIconPos = RectOf(screen.gameObject().Find("Safe/Top/MoneyBox/MoneyIcon"));
  ui.labelAnchor = RectOf(screen.gameObject().Find("Safe/Top/MoneyBox"));
  // Shower coins end at the money icon like collected tips. startPos isn't set here, so until
  // someone assigns it the coins appear at the canvas origin.
  ui.endPos = ui.moneyIconPos;
  // Moved last, because the clock, video and statistics are read from links above.
  ui.links = std::move(links);
  return ui;
}

void UIController::RegisterTemplates(engine::World& world) { ControllerTemplates::Register(world); }

void UIController::SingletonAwake() {
  _canvas = gameObject().GetComponent<engine::UICanvas>();
  // The callback captures this, so the subscription is kept in a member and not dropped at the end
  // of the call.
  _subscriptions.push_back(engine::InputSystem::Of(world()).OnSimpleTap().Subscribe(
      [this](const engine::Gesture& tap) { CollectMoney(tap.pickedObject); }));
}

void UIController::Start() {
  if (gameController) {
    _subscriptions.push_back(gameController->OnCookHearthClick().Subscribe(
        [this](const std::string& resID, int chefIndex) { OnChefClick(resID, chefIndex); }));
    _subscriptions.push_back(
        gameController->OnBarManClick().Subscribe([this](const std::string& resID) { OnBarManClick(resID, false); }));
  }
  if (offline) {
    // The future may complete after this component is gone, so the callback holds a Ref and tests
    // it, and the service too, before opening the popup.
    engine::Ref<UIController> self = this;
    offline->OfflineFuture([self](double) {
      if (self && self->offline) OfflinePopup::Show(self->world(), *self->offline);
    });
  }
  if (currentRestaurant) {
    // The subscription below reports changes only, so the restaurant already in view is bound here
    // once.
    if (game::Restaurant* r = currentRestaurant->Restaurant()) SwitchRestaurantContext(*r);
    _subscriptions.push_back(
        currentRestaurant->OnRestaurantChange().Subscribe([this](game::Restaurant& r) { SwitchRestaurantContext(r); }));
  }
  if (gameController)
    _subscriptions.push_back(gameController->OnRestaurantUnlock().Subscribe([this](game::Restaurant& r) {
      // Compared by address: the unlock of a restaurant that isn't in view leaves the screen as it
      // is.
      if (currentRestaurant && currentRestaurant->Restaurant() == &r) SwitchRestaurantContext(r);
    }));
}

// Runs at start, on a change and on an unlock, so bindLists can be called again for the restaurant
// it has already bound and must cope with that.
void UIController::SwitchRestaurantContext(game::Restaurant& restaurant) {
  if (mainScreen) mainScreen->SwitchRestaurantContext(restaurant);  // flag and name
  if (links.bindLists) links.bindLists(restaurant);
}

// The pointer is borrowed; the map's smart pointer keeps ownership. A non-null result also proves
// that gameController is set, which the click handlers rely on when they read the balance.
game::Restaurant* UIController::Find(const std::string& resID) const {
  if (!gameController) return nullptr;
  const auto it = gameController->RestaurantsMap.find(resID);
  // An entry that holds a null pointer counts as unknown, just like a missing one.
  if (it == gameController->RestaurantsMap.end() || !it->second) {
    engine::Log::Error("a click on a station of an unknown restaurant \"", resID, "\"");
    return nullptr;
  }
  return it->second.get();
}

// Null both when no dialog opened and when the dialog has no CommonPopup, so callers need a single
// test.
CommonPopup* UIController::OpenCostPopup() {
  GameObject* dialog = Dialogs::Open(world(), CommonPopup::kPath);
  return dialog ? dialog->GetComponent<CommonPopup>() : nullptr;
}

void UIController::OnChefClick(const std::string& resID, int chefIndex) {
  game::Restaurant* restaurant = Find(resID);
  // The range is checked before the hearth is looked up: with a count of 3, say, indices 0 to 2
  // pass.
  if (!restaurant || chefIndex < 0 || chefIndex >= game::Restaurant::kCookHearthCount) return;
  game::CookHearth& hearth = restaurant->GetCookHearthByIndex(chefIndex);
  if (hearth.IsUnlocked()) {
    if (links.openChefPanel)
      links.openChefPanel(resID, chefIndex);
    else
      engine::Log::Info("the chef panel is not built into this game yet (", resID, ", chef ", chefIndex, ")");
    return;
  }
  const double cost = hearth.CookHearthConfigs().UnlockCost;
  CommonPopup* popup = OpenCostPopup();
  if (!popup) return;
  engine::Ref<CommonPopup> ref = popup;
  engine::Ref<game::GameController> controller = gameController;
  // The button fires long after this call has returned, so the ID, index and references are
  // captured by value. The inner lambda may capture by reference because Try runs it at once.
  popup->Init([controller, resID, chefIndex, ref] {
    if (controller)
      Try("the chef's unlock", [&] { controller->UpgradeServices().UnlockChef(resID, chefIndex); }, ref);
  }, Amount(cost), cost <= gameController->MoneyServices().Value());
  popup->SetCostUpdate(cost);
  // A chef has no free unlock: Init got no second callback, so the button for it is hidden.
  if (popup->freeButton) popup->freeButton->gameObject().SetActive(false);
}

// The click subscription in Start passes false for isTutorial; true hides the free button's icon
// and is handed on to the free unlock.
void UIController::OnBarManClick(const std::string& resID, bool isTutorial) {
  game::Restaurant* restaurant = Find(resID);
  if (!restaurant) return;
  game::Bar& bar = restaurant->Bar();
  if (bar.IsUnlocked()) {
    if (links.openBarManPanel)
      links.openBarManPanel(resID);
    else
      engine::Log::Info("the barman panel is not built into this game yet (", resID, ")");
    return;
  }
  const double cost = bar.BarManConfigs().UnlockCost;
  CommonPopup* popup = OpenCostPopup();
  if (!popup) return;
  // Switched on explicitly, since the chef's offer switches the same button off.
  if (popup->freeButton) popup->freeButton->gameObject().SetActive(true);
  if (popup->freeIcon) popup->freeIcon->SetActive(!isTutorial);
  engine::Ref<CommonPopup> ref = popup;
  engine::Ref<game::GameController> controller = gameController;
  // Two callbacks: the first pays the cost, the second takes the free route. Both go through Try,
  // so a refusal of either leaves the offer open.
  popup->Init(
      [controller, resID, ref] {
        if (controller) Try("the barman's unlock", [&] { controller->UpgradeServices().UnlockBarMan(resID); }, ref);
      },
      Amount(cost), cost <= gameController->MoneyServices().Value(),
      [controller, resID, isTutorial, ref] {
        // The popup goes at once; the barman comes when the video has been watched.
        if (controller)
          Try("the barman's free unlock",
              [&] { controller->UpgradeServices().AdUnlockBarMan(resID, isTutorial, nullptr); }, ref);
      });
  popup->SetCostUpdate(cost);
}

// Returns true only when a pile was credited; a tap on anything else changes nothing.
bool UIController::CollectMoney(GameObject* picked) {
  // Destroy may take effect later than the call, so a pile already on its way out is turned away
  // here and can't be credited twice.
  if (!picked || picked->IsDestroying()) return false;
  auto* pile = picked->GetComponent<game::Money>();
  if (!pile || !gameController) return false;
  // The value, and the position below, are read while the pile still exists.
  const double value = pile->Value;
  gameController->MoneyServices().AddMoney(value);
  if (auto* stats = gameController->gameObject().GetComponent<game::GameStatistics>()) stats->RecordTipCollected(value);
  ++_tipsCollected;
  const Vec3 from = WorldToCanvas(picked->transform().position());
  picked->Destroy();  // gone with this tap, so a second tap finds nothing to credit
  ShowLabelUp("+" + Amount(value));
  GameObject& fx = world().prefabs().Find(kCollectPath).Instantiate(world(), &gameObject());
  fx.transform().SetPosition(from);
  engine::Transform& t = fx.transform();
  // The effect grows for 0.3 s, then flies for 0.5 s while a 0.4 s fade runs beside the flight, so
  // it is gone from sight shortly before it arrives.
  engine::Sequence flight = engine::Tweens::NewSequence(fx).Append(engine::Tweens::ScaleTo(t, 2.0f, 0.3f));
  flight.Append(engine::Tweens::MoveTo(t, CanvasPoint(moneyIconPos.get()), 0.5f));
  if (auto* image = fx.GetComponentInChildren<engine::UIImage>()) flight.Join(engine::Tweens::FadeTo(*image, 0, 0.4f));
  GameObject* self = &fx;
  flight.AppendCallback([self] { self->Destroy(); });
  AudioManager::PlayEffect(kTipSound);
  return true;
}

void UIController::ShowMoney() { engine::StartTask(*this, CoinShower()); }

// Six coins at 0.1 s gaps: the first drops at once, the last after about 0.5 s.
engine::Task UIController::CoinShower() {
  for (int i = 0; i < kCoins; ++i) {
    DropCoin();
    co_await engine::Delay(kCoinGap);
  }
}

void UIController::DropCoin() {
  GameObject& coin = world().prefabs().Find(kCoinPath).Instantiate(world(), &gameObject());
  ++_coinsShown;
  engine::Transform& t = coin.transform();
  const Vec3 start = CanvasPoint(startPos.get());
  t.SetPosition(start);
  coin.SetActive(true);
  // Each axis is drawn on its own, so the landing spots fill a square of 300 units a side centred
  // on the start.
  const Vec3 landing = start + Vec3(engine::Random::Range(-kCoinSpread, kCoinSpread),
                                    engine::Random::Range(-kCoinSpread, kCoinSpread), 0);
  GameObject* self = &coin;
  // A coin lives 0.4 + 0.1 + 0.4 = 0.9 s. Its target is read now, so moving endPos later doesn't
  // redirect a coin in flight.
  engine::Tweens::NewSequence(coin)
      .Append(engine::Tweens::JumpTo(t, landing, kCoinSpread, 2, 0.4f))
      .AppendInterval(0.1f)
      .Append(engine::Tweens::MoveTo(t, CanvasPoint(endPos.get()), 0.4f))
      .AppendCallback([self] { self->Destroy(); });
}

void UIController::ShowLabelUp(std::string str) {
  GameObject& label = world().prefabs().Find(kLabelUpPath).Instantiate(world(), &gameObject());
  // The lift is negative: the label starts 110 below the anchor's centre, and a rise of 90 ends it
  // 20 below.
  label.transform().SetPosition(CanvasPoint(labelAnchor.get()) + Vec3(0, kLabelLift, 0));
  if (auto* up = label.GetComponent<MoneyLabelUp>()) {
    // Set before Show, which starts the label with the values it then has.
    up->rise = kLabelRise;
    up->Show(std::move(str));
  }
}

// Gives the widget's centre and drops depth, since effects lie flat on the canvas.
Vec3 UIController::CanvasPoint(const engine::RectTransform* at) const {
  if (!at) return Vec3(0, 0, 0);
  const engine::Vec2 c = at->WorldCenter();
  return Vec3(c.x, c.y, 0);
}

Vec3 UIController::WorldToCanvas(Vec3 world) const {
  // Same fallback as CanvasPoint: the origin, not an error, so the effect still plays.
  if (!wordCamer || !_canvas) return Vec3(0, 0, 0);
  const engine::Vec2 p = _canvas->ScreenToCanvas(wordCamer->WorldToScreenPoint(world));
  return Vec3(p.x, p.y, 0);
}

}  // namespace ui
