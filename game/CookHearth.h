// One chef's cooking station. Once hired, the chef cooks plate after plate at the pace of
// MadeSpeed and puts each on a free place of the serving counter that is in front of him;
// what a plate holds and is worth follows from his dish levels, attributes and serving style.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"
#include "engine/event/Subscription.h"
#include "game/CookHearthAssetConfig.h"
#include "game/DishArea.h"
#include "game/MakeFoodConfig.h"
#include "game/PlateComposer.h"
#include "game/data/config/CookHearthBuffType.h"
#include "game/data/config/CookHearthConfigs.h"
#include "game/data/config/FoodType.h"
#include "game/data/save/CookHearthData.h"
#include "game/data/save/CookHearthState.h"

namespace game {

class CookHearth : public engine::Component {
 public:
  using DishAreas = std::vector<engine::Ref<DishArea>>;

  // A place is in sight when the direction to it is closer than this to the chef's up.
  static constexpr float WITHIN_SIGHT_ANGLE = 45.0f;
  // A new plate travels from the chef to the centre of its place in this time.
  static constexpr float kPlateMoveSeconds = 0.3f;

  // Authored with the scene.
  ::game::CookHearthAssetConfig config;
  engine::Ref<engine::GameObject> unlockBlock;  // shown while the hearth is unlocked
  engine::Ref<engine::GameObject> lockBlock;    // shown while it is locked
  engine::Ref<engine::Animator> animator;       // the chef; its object's child "Model" is his figure

  // Called once by the restaurant: the counter's places in its order, this chef's
  // configuration (kept as a copy) and his save record.
  void Init(DishAreas dishAreas, const ::game::CookHearthConfigs& cookHearthConfigs, const CookHearthData& data);

  ::game::CookHearthState CookHearthState() const { return _cookHearthState; }
  // Stores the state and shows exactly the block that belongs to it.
  void SetCookHearthState(::game::CookHearthState state);
  bool IsUnlocked() const { return _cookHearthState == ::game::CookHearthState::Unlock; }
  // Hires the chef with dish 1 at level 1; throws "已经解锁" when he already is.
  void Unlock();

  // Dishes per second; 0 cooks nothing.
  float MadeSpeed() const { return _madeSpeed; }
  void SetMadeSpeed(float dishesPerSecond) { _madeSpeed = dishesPerSecond; }

  int ColorLevel() const { return _colorLevel; }
  void SetColorLevel(int level) { _colorLevel = level; }
  int FlavorLevel() const { return _flavorLevel; }
  void SetFlavorLevel(int level) { _flavorLevel = level; }
  int TasteLevel() const { return _tasteLevel; }
  void SetTasteLevel(int level) { _tasteLevel = level; }
  // Throws "不合法的类型" for a value outside the three attributes.
  int GetAttributeLevel(CookHearthBuffType type) const;

  // Both throw "不存在的类型" for a value outside the four dishes.
  int GetFoodLevelByType(FoodType type) const;
  void SetFoodLevelByType(FoodType type, int level);
  // Whether the dish before this one is not yet at its highest level, so this one cannot
  // be bought yet. Throws "不存在的类型" for a value outside the four dishes.
  bool CheckIsLastLock(FoodType type) const;

  // The configured value of each attribute at its current level (0 at level 0).
  float ColorValue() const;
  float FlavorValue() const;
  float TasteValue() const;
  // What the attributes multiply every item's worth by: 1 without any attribute, else the
  // sum of the three values.
  float AttributeFactor() const;

  // The items of the plate the chef would make now, with their worth, in slot order (a hot
  // pot's pot left out). Throws as PlateComposer::Compose does.
  std::vector<MakeFoodConfig> GetMakeFoodConfig() const;
  CookHearthData GetCookHearthData() const;

  // Those of the places that are in sight, in the given order.
  DishAreas GetWithinSightDishAreas(const DishAreas& dishAreas) const;

  // Shows or hides the chef's figure and runs or stops his animation.
  void SetRenderActive(bool active);

  const ::game::CookHearthAssetConfig& CookHearthAssetConfig() const { return config; }
  const ::game::CookHearthConfigs& CookHearthConfigs() const { return _cookHearthConfigs; }

  // The chef was tapped.
  engine::EventSink<CookHearth&> OnClick() { return engine::SinkOf(_onClick); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  PlatePlan ComposePlate() const;
  bool IsInSight(const DishArea& area) const;
  engine::Ref<DishArea> FirstFreePlaceInSight() const;
  engine::Task StartMadeFood();
  void MadeFood(DishArea& area);

  DishAreas _dishAreas;
  ::game::CookHearthConfigs _cookHearthConfigs;
  ::game::CookHearthState _cookHearthState = ::game::CookHearthState::Lock;
  float _madeSpeed = 0;
  int _colorLevel = 0;
  int _flavorLevel = 0;
  int _tasteLevel = 0;
  PlateComposer::FoodLevels _foodLevels{};  // by FoodType; 0 = not bought
  engine::Event<CookHearth&> _onClick;
  engine::Subscription _tapSubscription;
};

}  // namespace game
