// The bar and its barman. Once hired he pours glass after glass at the pace of MadeSpeed
// onto a random free place of the bar, and every frame the full places go, first come first
// served, to the customers who asked for wine. Every glass is worth the best wine bought,
// raised by his two attributes; which of the bought wines it shows is chosen at random.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"
#include "engine/event/Subscription.h"
#include "game/BarAssetConfig.h"
#include "game/DishArea.h"
#include "game/DishAreaDispatcher.h"
#include "game/IDishAreaScheduler.h"
#include "game/data/config/BarManAttribute.h"
#include "game/data/config/BarManConfigs.h"
#include "game/data/config/WineType.h"
#include "game/data/save/BarData.h"
#include "game/data/save/BarState.h"

namespace game {

class Bar : public engine::Component, public IDishAreaScheduler {
 public:
  using DishAreas = std::vector<engine::Ref<DishArea>>;

  // A new glass travels from the barman to the centre of its place in this time.
  static constexpr float kGlassMoveSeconds = 0.3f;

  // Authored with the scene.
  DishAreas dishAreas;                          // the bar's own places for glasses
  engine::Ref<engine::GameObject> unlockBlock;  // shown while the bar is unlocked
  engine::Ref<engine::GameObject> lockBlock;    // shown while it is locked
  BarAssetConfig scriptConfg;

  // Called once by the restaurant: the barman's configuration (kept as a copy) and the save record.
  void Init(const ::game::BarManConfigs& barManConfigs, const BarData& barData);

  ::game::BarState BarState() const { return _barState; }
  bool IsUnlocked() const { return _barState == ::game::BarState::Unlock; }
  // Hires the barman with wine 1; throws "已经解锁" when he already is.
  void Unlock();

  // Whether the wine before this one is not bought yet, so this one cannot be bought.
  // Throws "不存在的类型" for a value outside the three wines.
  bool CheckIsLastLock(WineType type) const;
  // Throws "不存在的类型" for a value outside the three wines.
  bool GetIsUnlockByType(WineType type) const;
  // Does nothing for a value outside the three wines.
  void SetUnlockByType(WineType type, bool value);
  bool IsUnlockWine1() const { return _isUnlockWine[0]; }
  void SetIsUnlockWine1(bool value) { _isUnlockWine[0] = value; }
  bool IsUnlockWine2() const { return _isUnlockWine[1]; }
  void SetIsUnlockWine2(bool value) { _isUnlockWine[1] = value; }
  bool IsUnlockWine3() const { return _isUnlockWine[2]; }
  void SetIsUnlockWine3(bool value) { _isUnlockWine[2] = value; }

  int FlavorLevel() const { return _flavorLevel; }
  void SetFlavorLevel(int level) { _flavorLevel = level; }
  int TasteLevel() const { return _tasteLevel; }
  void SetTasteLevel(int level) { _tasteLevel = level; }
  // Flavor reads or writes FlavorLevel, any other value TasteLevel.
  int GetBarAttributeLevelByType(BarManAttribute attribute) const;
  void SetBarAttributeLevelByType(BarManAttribute attribute, int value);
  // The configured value of each attribute at its current level (0 at level 0).
  float FlavorValue() const;
  float TasteValue() const;

  // The worth of one glass: the value of the best wine bought, times the sum of the two
  // attribute values once any attribute is bought.
  double WineValue() const;

  // Glasses per second; 0 pours nothing and hands nothing out.
  float MadeSpeed() const { return _madeSpeed; }
  void SetMadeSpeed(float glassesPerSecond) { _madeSpeed = glassesPerSecond; }

  const ::game::BarManConfigs& BarManConfigs() const { return _barManConfigs; }
  void SetBarManConfigs(const ::game::BarManConfigs& configs) { _barManConfigs = configs; }

  BarData GetData() const;

  void RequestDishArea(engine::Ref<IDishAreaReceiver> receiver) override;
  // Only a hired barman serves: customers ask for wine only then.
  bool CanSchedule() const override { return IsUnlocked(); }

  std::size_t WaitingReceiverCount() const { return _dispatcher.WaitingReceiverCount(); }
  std::size_t QueuedDishAreaCount() const { return _dispatcher.QueuedDishAreaCount(); }

  // The barman was tapped.
  engine::EventSink<Bar&> OnClick() { return engine::SinkOf(_onClick); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetBarState(::game::BarState state);
  // How many wines a glass may show: the bought ones are always 1, 1-2 or 1-3.
  int PourableWineCount() const;
  engine::Task StartMadeWine();
  void MadeWine(DishArea& area);

  ::game::BarManConfigs _barManConfigs;
  ::game::BarState _barState = ::game::BarState::Lock;
  bool _isUnlockWine[3] = {false, false, false};
  int _flavorLevel = 0;
  int _tasteLevel = 0;
  float _madeSpeed = 0;
  DishAreaDispatcher _dispatcher;  // the customers waiting for wine and the full places
  engine::Event<Bar&> _onClick;
  engine::Subscription _tapSubscription;
};

}  // namespace game
