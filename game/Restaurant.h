// One restaurant of the chain: owns and wires its stations, applies its speed level and
// the timed speed-up, measures its income per second, estimates its output and produces
// its save record. A locked restaurant is drawn dimmed and, at speed level 0, makes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"
#include "engine/event/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Bar.h"
#include "game/ClientFactory.h"
#include "game/ClientMoneyPopup.h"
#include "game/CookHearth.h"
#include "game/DiningTable.h"
#include "game/Food.h"
#include "game/RestaurantUnlockButton.h"
#include "game/RingHearth.h"
#include "game/Seat.h"
#include "game/data/config/RestaurantConfig.h"
#include "game/data/config/SpeedConfigs.h"
#include "game/data/save/RestaurantData.h"

namespace game {

class Restaurant : public engine::Component {
 public:
  static constexpr int kCookHearthCount = 3;
  static constexpr int kTableCount = 4;
  static constexpr float kSpeedUpSeconds = 120;
  static constexpr int kSpeedUpLevels = 10;  // a speed-up runs at the level ten above

  // Authored with the scene.
  std::string ID;
  engine::Sprite icon;
  std::string name;  // localization key
  engine::Ref<engine::SpriteRenderer> bgRender;
  std::vector<engine::Ref<DiningTable>> diningTables;
  std::vector<engine::Ref<CookHearth>> cookHearths;
  engine::Ref<ClientFactory> clientFactory;
  engine::Ref<RingHearth> ringHearth;
  engine::Ref<::game::Bar> bar;
  engine::Ref<RestaurantUnlockButton> unlockButton;

  // Checks the scene and the record, then wires and restores everything. Throws
  // "厨师灶台的数量不是3个", "桌子的数量不是4个", "厨师数据不是3个" or "餐桌数据不是4个"
  // before changing anything.
  void Init(const ::game::RestaurantConfig& restaurantConfig, const ::game::SpeedConfigs& speedConfig,
            const RestaurantData& data);

  // The localized name.
  std::string Name() const;
  ::game::Bar& Bar() const { return *bar; }
  // The world heights of the background's upper and lower edge (the camera's scroll bounds).
  float Top() const;
  float Bottom() const;

  bool IsLock() const { return _isLock; }
  // Opens a locked restaurant: its first chef, seats 0 and 4 of every table, speed level 1.
  // Throws "该餐馆已经解锁" when it is open already.
  void Unlock();

  int SpeedLevel() const { return _speedLevel; }
  // Stores the level and applies its speeds, unless a speed-up runs: then the level
  // takes effect when the speed-up ends.
  void SetSpeedLevel(int level);
  void UpgradeSpeedLevel() { SetSpeedLevel(_speedLevel + 1); }
  // Two minutes at the speeds of the level ten above; restarts one that runs.
  void StartSpeedUp();
  bool InSpeedUp() const { return _inSpeedUp; }
  void SetSpeedByConfig(const SpeedConfig& config);

  const ::game::RestaurantConfig& RestaurantConfig() const { return _restaurantConfig; }
  const ::game::SpeedConfigs& SpeedConfigs() const { return _speedConfigs; }

  // The 32 seats in table order, a fresh copy each time.
  std::vector<engine::Ref<Seat>> AllSeats();
  // The estimated income per second as if every dish and wine made were sold.
  double OutputRate() const;
  // The measured, smoothed income per second (meals only, never doubled).
  double SecondRate() const { return _secondRate; }

  CookHearth& GetCookHearthByIndex(int index) const { return *cookHearths.at(static_cast<std::size_t>(index)); }
  // Shows or hides the moving figures; the simulation goes on either way.
  void SetRenderActive(bool active);
  void ShowRingFx();
  RestaurantData GetData() const;

  engine::EventSink<int> OnCookHeartClick() { return engine::SinkOf(_onCookHeartClick); }
  engine::EventSink<> OnUnlock() { return engine::SinkOf(_onUnlock); }
  engine::EventSink<> OnBarManClick() { return engine::SinkOf(_onBarManClick); }
  engine::EventSink<Food&, ClientMoneyPopup&> ClientEaten() { return engine::SinkOf(_clientEaten); }
  // A customer turns to leave: angry (tip 0), or happy with the tip it leaves on its seat.
  engine::EventSink<bool, double> ClientLeaving() { return engine::SinkOf(_clientLeaving); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void CheckInit(const RestaurantData& data) const;
  // Stores the flag and tints every sprite of the restaurant: dimmed while locked.
  void SetIsLock(bool isLock);
  void MeasureSecondRate();

  bool _isLock = true;
  int _speedLevel = 0;
  bool _inSpeedUp = false;
  float _speedUptTimer = 0;
  ::game::RestaurantConfig _restaurantConfig;
  ::game::SpeedConfigs _speedConfigs;
  std::vector<engine::Ref<Seat>> _allSeats;
  double _secondRate = 0;
  double _incomeBuffer = 0;

  engine::Event<int> _onCookHeartClick;
  engine::Event<> _onUnlock;
  engine::Event<> _onBarManClick;
  engine::Event<Food&, ClientMoneyPopup&> _clientEaten;
  engine::Event<bool, double> _clientLeaving;
  std::vector<engine::Subscription> _subscriptions;
  engine::Subscription _secondRateTimer;
};

}  // namespace game
