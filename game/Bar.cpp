/*
 * Pours wine and serves it through one shared dispatcher. Start launches a loop that puts a glass
 * on a free place; when the glass lands, its place is queued, and Update hands queued places to
 * the receivers that RequestDishArea has lined up. The wine flags and the two attribute levels,
 * loaded by Init and changed by purchases, decide what each new glass looks like and is worth.
 */
#include "game/Bar.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "foundation/GameError.h"
#include "game/Dish.h"
#include "game/Extension.h"
#include "game/Food.h"
#include "game/LockBlocks.h"
#include "game/MadeLoop.h"

namespace game {
namespace {

// An enum can carry a number outside its named values, so this guards the three-element flag
// array: -1 and 3 are both refused.
bool IsWineType(WineType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) < 3; }

}  // namespace

void Bar::Init(const ::game::BarManConfigs& barManConfigs, const BarData& barData) {
  _dispatcher.Clear();
  SetBarState(barData.BarState);
  _isUnlockWine[0] = barData.IsUnlockWine1;
  _isUnlockWine[1] = barData.IsUnlockWine2;
  _isUnlockWine[2] = barData.IsUnlockWine3;
  _flavorLevel = barData.FlavorLevel;
  _tasteLevel = barData.TasteLevel;
  _barManConfigs = barManConfigs;
}

// Every later write of the state goes through here, which keeps the two scene blocks in step with
// it.
void Bar::SetBarState(::game::BarState state) {
  _barState = state;
  ShowLockBlocks(unlockBlock, lockBlock, state);
}

void Bar::Unlock() {
  // Tested before anything is written, so a refused call leaves the wines and the state as they
  // were.
  if (IsUnlocked()) throw foundation::GameError("已经解锁");
  _isUnlockWine[0] = true;
  SetBarState(::game::BarState::Unlock);
}

bool Bar::CheckIsLastLock(WineType type) const {
  switch (type) {
    case WineType::Wine1: return false;
    case WineType::Wine2: return !_isUnlockWine[0];
    // Looks one wine back only: wine 3 depends on wine 2, whatever the flag of wine 1 says.
    case WineType::Wine3: return !_isUnlockWine[1];
  }
  throw foundation::GameError("不存在的类型");
}

bool Bar::GetIsUnlockByType(WineType type) const {
  if (!IsWineType(type)) throw foundation::GameError("不存在的类型");
  return _isUnlockWine[static_cast<std::size_t>(type)];
}

void Bar::SetUnlockByType(WineType type, bool value) {
  if (IsWineType(type)) _isUnlockWine[static_cast<std::size_t>(type)] = value;
}

int Bar::GetBarAttributeLevelByType(BarManAttribute attribute) const {
  return attribute == BarManAttribute::Flavor ? _flavorLevel : _tasteLevel;
}

void Bar::SetBarAttributeLevelByType(BarManAttribute attribute, int value) {
  (attribute == BarManAttribute::Flavor ? _flavorLevel : _tasteLevel) = value;
}

float Bar::FlavorValue() const { return _barManConfigs.GetBuffByManAttributeAndLevel(BarManAttribute::Flavor, _flavorLevel); }

float Bar::TasteValue() const { return _barManConfigs.GetBuffByManAttributeAndLevel(BarManAttribute::Taste, _tasteLevel); }

double Bar::WineValue() const {
  const WineType best = _isUnlockWine[2] ? WineType::Wine3 : _isUnlockWine[1] ? WineType::Wine2 : WineType::Wine1;
  const double value = _barManConfigs.GetValueByWineType(best);
  // At level 0 both attribute values are 0, so multiplying would make the glass worthless. With a
  // wine value of 10 and attribute values of 1.5 and 0, the glass is worth 15.
  if (_flavorLevel + _tasteLevel == 0) return value;
  return value * (FlavorValue() + TasteValue());
}

int Bar::PourableWineCount() const { return _isUnlockWine[2] ? 3 : _isUnlockWine[1] ? 2 : 1; }

// Mirrors what Init reads from the record. The pouring speed is not part of it and has to be set
// separately.
BarData Bar::GetData() const {
  BarData data;
  data.BarState = _barState;
  data.IsUnlockWine1 = _isUnlockWine[0];
  data.IsUnlockWine2 = _isUnlockWine[1];
  data.IsUnlockWine3 = _isUnlockWine[2];
  data.FlavorLevel = _flavorLevel;
  data.TasteLevel = _tasteLevel;
  return data;
}

void Bar::RequestDishArea(engine::Ref<IDishAreaReceiver> receiver) { _dispatcher.Request(std::move(receiver)); }

void Bar::Awake() {
  _tapSubscription = engine::InputSystem::Of(world()).OnSimpleTap().Subscribe([this](const engine::Gesture& tap) {
    if (tap.pickedObject == &gameObject()) _onClick.Invoke(*this);
  });
}

void Bar::Start() { engine::StartTask(*this, StartMadeWine()); }

void Bar::Update() {
  // Comes before the hand-out, so a place put back in the queue can be served in the same frame.
  // It runs even at speed 0.
  _dispatcher.RequeueStranded(dishAreas);
  if (_madeSpeed > 0) _dispatcher.HandOut();
}

// Runs for the life of the bar; the glass goes to a free place chosen at random.
engine::Task Bar::StartMadeWine() {
  // The loop is given functions instead of values, so a later hiring or change of speed reaches it
  // while it runs.
  return MadeLoop::Run(world().time(), {
      .isUnlocked = [this] { return IsUnlocked(); },
      .madeSpeed = [this] { return _madeSpeed; },
      // Tested every frame while the barman waits: a walk, not a filtered copy.
      .hasFreePlace =
          [this] {
            return std::any_of(dishAreas.begin(), dishAreas.end(),
                               [](const engine::Ref<DishArea>& area) { return area && Extension::IsEmptyArea(*area); });
          },
      .madeOne = [this] {
        // Relies on hasFreePlace having just held: an empty list would leave nothing to index.
        // With three free places the index is 0, 1 or 2.
        const DishAreas free = Extension::GetEmptyAreas(dishAreas);
        MadeWine(*free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]);
      },
  });
}

// The glass only carries the drink: its own picture is not drawn.
void Bar::MadeWine(DishArea& area) {
  const WineConfig& wine = scriptConfg.wines[static_cast<std::size_t>(engine::Random::Range(0, PourableWineCount()))];
  // Fixed at pouring time, so upgrades bought later do not change glasses already out.
  const double worth = WineValue();
  Dish& glass = wine.Dish.Instantiate(world(), &area.gameObject());
  // The glass is already a child of its place but starts at the barman; the move to local zero
  // then brings it to the centre.
  glass.transform().SetPosition(transform().position());
  glass.transform().SetRotation(0);
  glass.SetType(DishType::Wine);
  if (auto* renderer = glass.gameObject().GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(false);
  // Holds the place during the flight, because the dish is put on it only on landing.
  area.SetLock(true);

  Food& drink = wine.Wine.Instantiate(world(), &glass.gameObject());
  drink.transform().SetRotation(0);
  glass.PutFood(drink, 1);
  drink.value = worth;

  // The move dies with the glass; a place gone meanwhile has nothing to announce.
  engine::Tweens::LocalMoveTo(glass.transform(), {}, kGlassMoveSeconds)
      .OnComplete([bar = engine::Ref<Bar>(this), place = engine::Ref<DishArea>(&area), dish = engine::Ref<Dish>(&glass)] {
        if (!place || !dish) return;
        // The lock is released first, then the dish is set down, and only then is the place
        // queued, so the dispatcher receives a place that already has its glass.
        place->SetLock(false);
        place->PutDish(*dish);
        if (bar) bar->_dispatcher.QueueFull(place);
      });
}

}  // namespace game
