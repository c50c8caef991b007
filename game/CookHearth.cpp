/*
 * Cooks plates from the chef's current levels and sends them to the counter. Init fills the levels
 * from the save record, the setters change them later, and GetCookHearthData copies them back out.
 * Start launches a loop that asks for the hire state, the speed and a free place in sight, then
 * calls MadeFood. Each plate is composed at that moment, so an upgrade shows from the next plate
 * on. MadeFood locks the place, and the end of the plate's move unlocks it and hands the dish
 * over.
 */
#include "game/CookHearth.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/async/TaskScheduler.h"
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

bool IsFoodType(FoodType type) { return static_cast<int>(type) >= 0 && static_cast<int>(type) <= 3; }

// Guards the level array: a value cast from outside 0 to 3 throws here instead of indexing past
// its end.
std::size_t IndexOf(FoodType type) {
  if (!IsFoodType(type)) throw foundation::GameError("不存在的类型");
  return static_cast<std::size_t>(type);
}

// Adds to the order authored in the template rather than replacing it: a template at 10 with step
// 2 draws at 12. A food without a sprite renderer is left as it is.
void RaiseSortingOrder(Food& food, int steps) {
  if (auto* renderer = food.gameObject().GetComponent<engine::SpriteRenderer>())
    renderer->SetSortingOrder(renderer->sortingOrder() + steps);
}

}  // namespace

void CookHearth::Init(DishAreas dishAreas, const ::game::CookHearthConfigs& cookHearthConfigs,
                      const CookHearthData& data) {
  _dishAreas = std::move(dishAreas);
  _cookHearthConfigs = cookHearthConfigs;
  // Goes through the setter so that the lock and unlock blocks match the loaded state from the
  // start.
  SetCookHearthState(data.CookHearthState);
  _colorLevel = data.ColorLevel;
  _flavorLevel = data.FlavorLevel;
  _tasteLevel = data.TasteLevel;
  _foodLevels = {data.Food1Level, data.Food2Level, data.Food3Level, data.Food4Level};
}

void CookHearth::SetCookHearthState(::game::CookHearthState state) {
  _cookHearthState = state;
  ShowLockBlocks(unlockBlock, lockBlock, state);
}

void CookHearth::Unlock() {
  // Checked before anything changes, so a second call cannot reset the first dish to level 1.
  if (IsUnlocked()) throw foundation::GameError("已经解锁");
  _foodLevels[0] = 1;
  SetCookHearthState(::game::CookHearthState::Unlock);
}

int CookHearth::GetAttributeLevel(CookHearthBuffType type) const {
  switch (type) {
    case CookHearthBuffType::Color: return _colorLevel;
    case CookHearthBuffType::Flavor: return _flavorLevel;
    case CookHearthBuffType::Taste: return _tasteLevel;
  }
  // Reached only by a value outside the enumerators.
  throw foundation::GameError("不合法的类型");
}

int CookHearth::GetFoodLevelByType(FoodType type) const { return _foodLevels[IndexOf(type)]; }

void CookHearth::SetFoodLevelByType(FoodType type, int level) { _foodLevels[IndexOf(type)] = level; }

bool CookHearth::CheckIsLastLock(FoodType type) const {
  const std::size_t index = IndexOf(type);
  // The first dish has no predecessor, so nothing holds it back.
  if (index == 0) return false;
  const auto previous = static_cast<FoodType>(index - 1);
  // With the previous dish at level 4 of 5 this is true and the dish stays locked; at 5 it turns
  // false.
  return _foodLevels[index - 1] != _cookHearthConfigs.GetMaxLevelByFoodType(previous);
}

float CookHearth::ColorValue() const {
  return _cookHearthConfigs.GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Color, _colorLevel);
}

float CookHearth::FlavorValue() const {
  return _cookHearthConfigs.GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Flavor, _flavorLevel);
}

float CookHearth::TasteValue() const {
  return _cookHearthConfigs.GetValueByCookHearthBuffTypeAndLevel(CookHearthBuffType::Taste, _tasteLevel);
}

// A sum, not a product: an attribute at level 0 adds nothing, and there is no added 1.
float CookHearth::AttributeFactor() const {
  // Without this case the three values, each 0 at level 0, would sum to 0 and make the food
  // worthless.
  if (_colorLevel + _flavorLevel + _tasteLevel == 0) return 1;
  return ColorValue() + FlavorValue() + TasteValue();
}

PlatePlan CookHearth::ComposePlate() const {
  return PlateComposer::Compose(
      config, _foodLevels, [this](FoodType type) { return _cookHearthConfigs.GetValueByFoodType(type); },
      AttributeFactor());
}

std::vector<MakeFoodConfig> CookHearth::GetMakeFoodConfig() const { return ComposePlate().MakeFoodConfigs(); }

// The counterpart of Init: a field added to the record has to be handled in both. The cooking
// speed is not part of it, so it must be set again after loading.
CookHearthData CookHearth::GetCookHearthData() const {
  CookHearthData data;
  data.CookHearthState = _cookHearthState;
  data.ColorLevel = _colorLevel;
  data.FlavorLevel = _flavorLevel;
  data.TasteLevel = _tasteLevel;
  data.Food1Level = _foodLevels[0];
  data.Food2Level = _foodLevels[1];
  data.Food3Level = _foodLevels[2];
  data.Food4Level = _foodLevels[3];
  return data;
}

// Compares the angle between the chef's up and the direction to the place. With up at (0, 1), a
// place at offset (1, 2) has cosine 0.89, about 27 degrees, and is in sight; one at (2, 1) is
// about 63 degrees off and is not.
bool CookHearth::IsInSight(const DishArea& area) const {
  const engine::Vec2 toArea = (area.transform().position() - transform().position()).xy();
  if (toArea.SqrLength() < 1e-12f) return false;  // no direction at all
  const float cosine = engine::Vec2::Dot(transform().up(), toArea.Normalized());
  // Rounding can push the cosine just past 1, where acos gives NaN; NaN fails the comparison
  // below, so without the clamp a place straight ahead could count as out of sight.
  const float degrees = std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * 180.0f / std::numbers::pi_v<float>;
  return degrees < WITHIN_SIGHT_ANGLE;
}

CookHearth::DishAreas CookHearth::GetWithinSightDishAreas(const DishAreas& dishAreas) const {
  DishAreas inSight;
  for (const engine::Ref<DishArea>& area : dishAreas)
    if (area && IsInSight(*area)) inSight.push_back(area);
  return inSight;
}

// Tested every frame while the chef waits, so it walks the places without building lists.
engine::Ref<DishArea> CookHearth::FirstFreePlaceInSight() const {
  for (const engine::Ref<DishArea>& area : _dishAreas)
    if (area && Extension::IsEmptyArea(*area) && IsInSight(*area)) return area;
  return nullptr;
}

void CookHearth::SetRenderActive(bool active) {
  if (!animator) return;
  // Only the figure and the animator are switched; the hearth's own object is not touched here.
  if (engine::GameObject* model = animator->gameObject().Find("Model")) model->SetActive(active);
  animator->SetEnabled(active);
}

void CookHearth::Awake() {
  _tapSubscription = engine::InputSystem::Of(world()).OnSimpleTap().Subscribe([this](const engine::Gesture& tap) {
    // The tap event covers the whole world, so taps that picked another object are dropped here.
    if (tap.pickedObject == &gameObject()) _onClick.Invoke(*this);
  });
}

void CookHearth::Start() { engine::StartTask(*this, StartMadeFood()); }

// Runs for the life of the hearth; the plate goes to the first free place in sight.
engine::Task CookHearth::StartMadeFood() {
  // The loop gets callbacks rather than values, so hiring, a new speed or a freed place takes
  // effect while it runs. madeOne dereferences the place it finds and must run only while
  // hasFreePlace holds.
  return MadeLoop::Run(world().time(), {
      .isUnlocked = [this] { return IsUnlocked(); },
      .madeSpeed = [this] { return _madeSpeed; },
      .hasFreePlace = [this] { return static_cast<bool>(FirstFreePlaceInSight()); },
      .madeOne = [this] { MadeFood(*FirstFreePlaceInSight()); },
  });
}

// The plate is the place's child from the start and the place stays locked while the plate
// is on its way, so no other chef picks it.
void CookHearth::MadeFood(DishArea& area) {
  // Composed before anything is created: if it throws, no half-built plate exists and the place is
  // not left locked.
  const PlatePlan plan = ComposePlate();
  Dish& plate = config.dishTemplate.Instantiate(world(), &area.gameObject());
  // Set in world space after parenting, so the plate starts at the chef although it belongs to the
  // place; the local move to zero then ends at the place's centre.
  plate.transform().SetPosition(transform().position());
  plate.transform().SetLocalRotation(0);
  plate.SetType(DishType::Food);
  area.SetLock(true);

  if (plan.pot) {
    // The pot gets a fixed draw order and is not passed to PutFood, so it takes up no slot on the
    // dish.
    Food& pot = plan.pot->food.FoodTemplate.Instantiate(world(), &plate.gameObject(), engine::Vec3(plan.pot->position));
    if (auto* renderer = pot.gameObject().GetComponent<engine::SpriteRenderer>())
      renderer->SetSortingOrder(PlatePlan::kPotSortingOrder);
  }
  for (const PlatePlan::Item& item : plan.items) {
    Food& food = item.food.FoodTemplate.Instantiate(world(), &plate.gameObject(), engine::Vec3(item.position));
    // The worth comes from the plan, which already includes levels and attributes, and overrides
    // what the template carries.
    food.value = item.food.Value;
    RaiseSortingOrder(food, item.drawOrderStep);
    plate.PutFood(food, item.slot);
  }

  // The move dies with the plate; a place gone meanwhile has nothing to announce.
  engine::Tweens::LocalMoveTo(plate.transform(), {}, kPlateMoveSeconds)
      .OnComplete([place = engine::Ref<DishArea>(&area), dish = engine::Ref<Dish>(&plate)] {
        if (!place || !dish) return;
        place->SetLock(false);
        place->PutDish(*dish);
      });
}

}  // namespace game
