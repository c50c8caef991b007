/*
 * Init checks the counts, subscribes to the stations' events and restores the record; from then on
 * the stations report back through events that are passed on from here. Speeds reach the stations
 * by one path, SetSpeedByConfig, whether from a stored level or a speed-up. The speed-up keeps its
 * own timer and leaves the stored level alone, so it inflates neither the output estimate nor the
 * save record. Meal income gathers in a buffer that a one-second timer folds into the smoothed
 * rate.
 */
#include "game/Restaurant.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/rx/Streams.h"
#include "foundation/GameError.h"
#include "foundation/localization/LocalizedUtil.h"
#include "game/data/money/CurrencyTool.h"

namespace game {
namespace {

// The smoothing of the measured income: single-precision factors in double arithmetic.
constexpr double kRateKeep = static_cast<double>(0.95f);
constexpr double kRateTake = static_cast<double>(0.05f);

}  // namespace

// Later loops index by these fixed counts, so they rely on this check having passed.
void Restaurant::CheckInit(const RestaurantData& data) const {
  if (cookHearths.size() != kCookHearthCount) throw foundation::GameError("厨师灶台的数量不是3个");
  if (diningTables.size() != kTableCount) throw foundation::GameError("桌子的数量不是4个");
  if (data.CookHearthDatas.size() != kCookHearthCount) throw foundation::GameError("厨师数据不是3个");
  if (data.DiningTableDatas.size() != kTableCount) throw foundation::GameError("餐桌数据不是4个");
}

void Restaurant::Init(const ::game::RestaurantConfig& restaurantConfig, const ::game::SpeedConfigs& speedConfig,
                      const RestaurantData& data) {
  CheckInit(data);
  // Drops the handlers of an earlier Init, so a repeated call doesn't report one click twice.
  _subscriptions.clear();
  for (int i = 0; i < kCookHearthCount; ++i)
    _subscriptions.push_back(cookHearths[static_cast<std::size_t>(i)]->OnClick().Subscribe(
        [this, i](CookHearth&) { _onCookHeartClick.Invoke(i); }));
  _subscriptions.push_back(bar->OnClick().Subscribe([this](::game::Bar&) { _onBarManClick.Invoke(); }));

  _restaurantConfig = restaurantConfig;
  _speedConfigs = speedConfig;
  // Needed this early because the button below reads _isLock.
  SetIsLock(data.IsLock);
  if (unlockButton) {
    unlockButton->gameObject().SetActive(_isLock);
    unlockButton->RestaurantId = ID;
    if (unlockButton->costLabel)
      unlockButton->costLabel->SetText(CurrencyTool::CurrencyFormat(_restaurantConfig.UnlockCost, "F1", true));
  }
  for (int t = 0; t < kTableCount; ++t)
    diningTables[static_cast<std::size_t>(t)]->Init(data.DiningTableDatas[static_cast<std::size_t>(t)]);

  clientFactory->Init(engine::Ref<IDishAreaScheduler>(ringHearth.get()), engine::Ref<IDishAreaScheduler>(bar.get()),
                      AllSeats());
  _subscriptions.push_back(
      clientFactory->ClientEaten().Subscribe([this](Client&, Food& food, ClientMoneyPopup& popup) {
        _incomeBuffer += food.value;
        _clientEaten.Invoke(food, popup);
      }));
  _subscriptions.push_back(clientFactory->ClientLeaving().Subscribe(
      [this](bool angry, double tip) { _clientLeaving.Invoke(angry, tip); }));

  // The ring listens to its places before the chefs receive them, so a plate put down from then on
  // is queued.
  ringHearth->Init();
  for (int i = 0; i < kCookHearthCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    cookHearths[index]->Init(ringHearth->DishAreas(), _restaurantConfig.CookHearthConfigs[index],
                             data.CookHearthDatas[index]);
  }
  bar->Init(_restaurantConfig.BarManConfigs, data.BarData);
  SetSpeedLevel(data.SpeedLevel);
  // Tints once more, to catch sprites the stations' Init calls may have added since the first
  // time.
  SetIsLock(data.IsLock);
}

std::string Restaurant::Name() const { return foundation::LocalizedUtil::ToLocalized(name); }

// With the restaurant at y 10 and a background offset by 1 and 8 tall, the top is 15 and the
// bottom 7. Without a background both are the restaurant's own y.
float Restaurant::Top() const {
  if (!bgRender) return transform().position().y;
  return transform().position().y + bgRender->transform().localPosition().y + bgRender->size().y / 2;
}

float Restaurant::Bottom() const {
  if (!bgRender) return transform().position().y;
  return transform().position().y + bgRender->transform().localPosition().y - bgRender->size().y / 2;
}

void Restaurant::SetIsLock(bool isLock) {
  _isLock = isLock;
  const float a = isLock ? 0.7f : 1.0f;
  // Replaces the whole colour, so a tint set elsewhere is lost.
  for (engine::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->SetColor({a, a, a, 1});
}

void Restaurant::Unlock() {
  if (!_isLock) throw foundation::GameError("该餐馆已经解锁");
  SetIsLock(false);
  if (unlockButton) unlockButton->gameObject().SetActive(false);
  cookHearths[0]->Unlock();
  for (const auto& table : diningTables) {
    // Seat::Unlock throws on an open seat, so a locked restaurant's record must have seats 0 and 4
    // locked.
    table->seats.at(0)->Unlock();
    table->seats.at(4)->Unlock();
  }
  SetSpeedLevel(1);
  // Raised last, so listeners find the restaurant open and at level 1.
  _onUnlock.Invoke();
}

void Restaurant::SetSpeedLevel(int level) {
  _speedLevel = level;
  if (!_inSpeedUp) SetSpeedByConfig(_speedConfigs.GetConfigByLevel(level));
}

void Restaurant::StartSpeedUp() {
  _inSpeedUp = true;
  // Set anew, not added to: a second start after 50 seconds leaves 120, not 190. At level 7 the
  // speeds are those of level 17.
  _speedUptTimer = kSpeedUpSeconds;
  SetSpeedByConfig(_speedConfigs.GetConfigByLevel(_speedLevel + kSpeedUpLevels));
}

void Restaurant::SetSpeedByConfig(const SpeedConfig& config) {
  clientFactory->SetClientSpeed(config.ClientMoveSpeed);
  clientFactory->SetMakeClientSpeed(config.MakeClientSpeed);
  clientFactory->SetClientEatSpeed(config.ClientEatSpeed);
  for (const auto& hearth : cookHearths) hearth->SetMadeSpeed(config.ChefSpeed);
  ringHearth->SetSpeed(config.RingHearthSpeed);
  bar->SetMadeSpeed(config.BarManSpeed);
}

std::vector<engine::Ref<Seat>> Restaurant::AllSeats() {
  // Built on first use and kept, so seats added to a table later are not seen.
  if (_allSeats.empty())
    for (const auto& table : diningTables)
      for (const auto& seat : table->GetAllSeats()) _allSeats.push_back(seat);
  return _allSeats;
}

double Restaurant::OutputRate() const {
  // Takes the stored level even during a speed-up. A plate worth 5 at a ChefSpeed of 0.5 adds 2.5
  // per second.
  const SpeedConfig speeds = _speedConfigs.GetConfigByLevel(_speedLevel);
  double rate = 0;
  for (const auto& hearth : cookHearths) {
    if (!hearth->IsUnlocked()) continue;
    double dishWorth = 0;
    for (const MakeFoodConfig& item : hearth->GetMakeFoodConfig()) dishWorth += item.Value;
    rate += dishWorth * static_cast<double>(speeds.ChefSpeed);
  }
  if (bar->IsUnlocked()) rate += bar->WineValue() * static_cast<double>(speeds.BarManSpeed);
  return rate;
}

void Restaurant::SetRenderActive(bool active) {
  clientFactory->SetRenderActive(active);
  for (const auto& hearth : cookHearths) hearth->SetRenderActive(active);
}

void Restaurant::ShowRingFx() { ringHearth->ShowFx(); }

RestaurantData Restaurant::GetData() const {
  RestaurantData data;
  data.SpeedLevel = _speedLevel;
  data.IsLock = _isLock;
  for (std::size_t i = 0; i < kCookHearthCount; ++i) data.CookHearthDatas[i] = cookHearths[i]->GetCookHearthData();
  for (std::size_t t = 0; t < kTableCount; ++t) data.DiningTableDatas[t].SeatDatas = diningTables[t]->GetData();
  data.BarData = bar->GetData();
  return data;
}

void Restaurant::Start() {
  _secondRateTimer = engine::Streams::Timer(1.0, 1.0).Subscribe(*this, [this] { MeasureSecondRate(); });
}

// The speed-up monitor.
void Restaurant::Update() {
  if (_speedUptTimer >= 0) _speedUptTimer -= world().time().deltaTime();
  // The flag makes this run once per speed-up, and the level is read now, so upgrades made
  // meanwhile take effect.
  if (_speedUptTimer < 0 && _inSpeedUp) {
    _inSpeedUp = false;
    SetSpeedByConfig(_speedConfigs.GetConfigByLevel(_speedLevel));
  }
}

void Restaurant::MeasureSecondRate() {
  // An income of 100 in one second lifts a rate of 0 to 5; an idle second then lowers it to 4.75.
  _secondRate = _secondRate * kRateKeep + _incomeBuffer * kRateTake;
  _incomeBuffer = 0;
}

}  // namespace game
