/*
 * Restores the restaurants at start, then keeps their saved records and the player's income up to
 * date. Awake settles the tutorial flag first, because it decides whether stored records count; it
 * then initializes each restaurant from the configuration and its record, wires the events and
 * starts the save timer. From then on each eaten meal passes through OnMealEaten to its label and
 * the balance, while Save compares every restaurant's record with the one last written and stores
 * those that differ.
 */
#include "game/GameController.h"

#include <bit>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/rx/Streams.h"
#include "foundation/GameError.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/Localization.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/data/config/ConfigParser.h"
#include "game/data/money/CurrencyTool.h"

namespace game {

GameController::GameController(std::vector<engine::Ref<Restaurant>> restaurants_)
    : restaurants(std::move(restaurants_)) {}

const RestaurantData& GameController::DefaultRestaurantData() {
  // Built once, on the first call; StoredRecordOrDefault returns it by value, so a restaurant's
  // changes never reach this shared record.
  static const RestaurantData record = [] {
    RestaurantData data;
    data.SpeedLevel = 0;
    data.IsLock = true;
    for (CookHearthData& hearth : data.CookHearthDatas) hearth = CookHearthData{};
    for (CookHearthData& hearth : data.CookHearthDatas) {
      hearth.CookHearthState = CookHearthState::Lock;
      hearth.ColorLevel = hearth.FlavorLevel = hearth.TasteLevel = 0;
      hearth.Food1Level = hearth.Food2Level = hearth.Food3Level = hearth.Food4Level = 0;
    }
    for (DiningTableData& table : data.DiningTableDatas)
      for (SeatData& seat : table.SeatDatas) seat.SeatState = SeatState::Lock;
    data.BarData = BarData{};
    data.BarData.BarState = BarState::Lock;
    data.BarData.IsUnlockWine1 = data.BarData.IsUnlockWine2 = data.BarData.IsUnlockWine3 = false;
    data.BarData.FlavorLevel = data.BarData.TasteLevel = 0;
    return data;
  }();
  return record;
}

void GameController::Awake() {
  _isFinishTutorial = std::make_unique<foundation::ESBool>(kFinishTutorialKey, false, true);
  // The flag is stored from the first start on, so a damaged one belongs to a player
  // who has played: reading the saved restaurants keeps their progress, where "not
  // finished" would replace every record with the defaults.
  if (_isFinishTutorial->WasDamaged()) {
    engine::Log::Error("the tutorial counts as finished, so that the saved restaurants are kept");
    _isFinishTutorial->Value(true);
  }
  InitRestaurants();
  // Wired after the restaurants are restored, so an unlock raised inside InitRestaurants is not
  // republished to the interface.
  ForwardStationEvents();
  BuildMapAndIncome();
  // The first save comes three seconds after the start, not at once, and further ones follow at
  // the same interval.
  _saveTimer = engine::Streams::Timer(kSaveIntervalSeconds, kSaveIntervalSeconds).Subscribe(*this, [this] { Save(); });
}

void GameController::InitRestaurants() {
  const engine::Resources::Content text = engine::Resources::Load("config", engine::Resources::Type::Text);
  if (!text) throw std::runtime_error("the game configuration \"config\" is missing from the assets");
  const ConfigParser parser(foundation::JObject::Parse(*text));
  _speedConfig = parser.GetSpeedConfigs();
  for (const engine::Ref<Restaurant>& restaurant : restaurants) {
    const RestaurantConfig config = parser.GetRestaurantConfig(restaurant->ID);
    restaurant->Init(config, _speedConfig, StoredRecordOrDefault(*restaurant, config));
  }
  // The default record is locked, so without this step a new player would have no open restaurant
  // at all.
  if (!restaurants.empty() && restaurants[0]->IsLock()) restaurants[0]->Unlock();
}

// Stored records count only once the tutorial is finished. One that cannot be read
// (not deciphered, not JSON, not a record) is kept under a key of its own before the
// next save replaces it, so nothing is lost; a readable one is brought into the
// configuration's range.
RestaurantData GameController::StoredRecordOrDefault(const Restaurant& restaurant,
                                                     const RestaurantConfig& config) const {
  if (!_isFinishTutorial->Value()) return DefaultRestaurantData();
  std::string text;
  try {
    text = foundation::PrefsAES::GetString(restaurant.ID, "");
  } catch (const foundation::PrefsAES::DamagedValue& e) {
    KeepUnreadableRecord(restaurant.ID, e.what());
    return DefaultRestaurantData();
  }
  // No text means nothing has been stored yet, so the defaults apply without a backup or a logged
  // error.
  if (text.empty()) return DefaultRestaurantData();
  // A failed parse shows as null here, while the record's constructor below throws; both ways end
  // in the same backup and defaults.
  const foundation::JRef<foundation::JObject> stored = foundation::JObject::OptParse(text);
  if (!stored) {
    KeepUnreadableRecord(restaurant.ID, "it is not a JSON object");
    return DefaultRestaurantData();
  }
  RestaurantData data;
  try {
    data = RestaurantData(*stored);
  } catch (const std::exception& e) {
    KeepUnreadableRecord(restaurant.ID, e.what());
    return DefaultRestaurantData();
  }
  // Clamping makes a second record, so comparing the two shows whether anything was out of range;
  // only then is the old one kept aside.
  const RestaurantData clamped = data.ClampedTo(config);
  if (clamped != data) {
    const std::string kept = foundation::PrefsAES::KeepAside(restaurant.ID, kClampedSuffix);
    engine::Log::Warning("the saved record of restaurant \"", restaurant.ID,
                         "\" holds levels or states outside the configuration's range; they are brought into it "
                         "and the old record is kept under \"", kept, "\"");
  }
  return clamped;
}

void GameController::KeepUnreadableRecord(const std::string& id, const std::string& why) const {
  const std::string backupKey = foundation::PrefsAES::KeepAside(id, kUnreadableSuffix);
  engine::Log::Error("the saved record of restaurant \"", id, "\" cannot be read (", why,
                     "); it starts afresh and the old record is kept under \"", backupKey, "\"");
}

void GameController::ForwardStationEvents() {
  for (const engine::Ref<Restaurant>& ref : restaurants) {
    Restaurant* r = ref.get();
    _subscriptions.push_back(r->OnCookHeartClick().Subscribe([this, r](int index) {
      // The lock is read at each tap, not when subscribing, so a restaurant bought later forwards
      // its taps without new wiring.
      if (!r->IsLock()) _onCookHearthClick.Invoke(r->ID, index);
    }));
    _subscriptions.push_back(r->OnUnlock().Subscribe([this, r] { _onRestaurantUnlock.Invoke(*r); }));
    _subscriptions.push_back(r->OnBarManClick().Subscribe([this, r] {
      if (!r->IsLock()) _onBarManClick.Invoke(r->ID);
    }));
  }
}

void GameController::BuildMapAndIncome() {
  for (const engine::Ref<Restaurant>& r : restaurants) {
    // emplace leaves an existing entry alone and reports false. A shared ID must stop the start,
    // because the ID is also the key of the stored record and two restaurants would overwrite each
    // other's progress.
    if (!RestaurantsMap.emplace(r->ID, r).second)
      throw std::runtime_error("two restaurants share the ID \"" + r->ID + "\"");
    _subscriptions.push_back(
        r->ClientEaten().Subscribe([this](Food& food, ClientMoneyPopup& popup) { OnMealEaten(food, popup); }));
  }
}

void GameController::OnMealEaten(Food& food, ClientMoneyPopup& popup) {
  const std::string& text = MealLabelText(food.value);
  // With double income a meal worth 5 shows the text for 5 followed by "x2", while 10 is added to
  // the balance.
  popup.SetValue(_doubleIncome ? text + "x2" : text);
  MoneyServices().AddMoney(_doubleIncome ? food.value * 2 : food.value);
}

// A small cache with one possible entry per value: a different value landing on the same entry
// replaces it. The returned reference is therefore good only until a later call rewrites that
// entry, so use it at once or copy it.
const std::string& GameController::MealLabelText(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const char mark = foundation::Localization::Culture().DecimalMark();
  // Small whole values have only zeros in their low bits, so the shifts bring the high bits down
  // to spread them: 1.0 goes to entry 32 and 2.0 to entry 0, where without the shifts both would
  // share entry 0.
  MealLabel& label = _mealLabels[(bits ^ (bits >> 29) ^ (bits >> 47)) % kMealLabelCount];
  // A value of 0 has the same bits as an unused entry; only the mark tells them apart and forces
  // the first formatting.
  if (label.mark != mark || label.valueBits != bits) {
    // The text is set before its key, so if formatting throws, the entry still pairs its old key
    // with its old text.
    label.text = CurrencyTool::CurrencyFormat(value, "F1", true);
    label.valueBits = bits;
    label.mark = mark;
  }
  return label.text;
}

::game::MoneyServices& GameController::MoneyServices() {
  if (!_moneyServices) _moneyServices = std::make_unique<::game::MoneyServices>();
  return *_moneyServices;
}

::game::UpgradeServices& GameController::UpgradeServices() {
  // The first call also creates the money service if nobody has asked for it yet.
  if (!_upgradeServices) _upgradeServices = std::make_unique<::game::UpgradeServices>(*this, MoneyServices());
  return *_upgradeServices;
}

Restaurant& GameController::GetRestaurantById(std::string_view id) const {
  // The map's transparent comparison finds a string_view without building a string.
  // BuildMapAndIncome fills the map during Awake, so an earlier lookup fails like an unknown ID.
  auto it = RestaurantsMap.find(id);
  if (it == RestaurantsMap.end() || !it->second)
    throw std::out_of_range("no restaurant with the ID \"" + std::string(id) + "\"");
  return *it->second;
}

int GameController::GetRestaurantIndex(const Restaurant& restaurant) const {
  for (std::size_t i = 0; i < restaurants.size(); ++i)
    if (restaurants[i].get() == &restaurant) return static_cast<int>(i);
  throw foundation::GameError("不在序列中的餐馆");
}

// A record equal to the one written last, which the store still holds, would be written
// as the same text (the cipher's key and IV are fixed), so it is not built again: most
// saves of a busy room change few restaurants. One written over since is written anew.
void GameController::Save() {
  // Resizing keeps the records already remembered and adds empty entries, so each restaurant is
  // written on its first save.
  _saved.resize(restaurants.size());
  for (std::size_t i = 0; i < restaurants.size(); ++i) {
    const Restaurant& r = *restaurants[i];
    RestaurantData data = r.GetData();
    if (_saved[i] && _saved[i]->data == data && foundation::PrefsAES::HoldsStoredForm(r.ID, _saved[i]->stored)) continue;
    foundation::PrefsAES::SetString(r.ID, data.ToJObject()->ToString());
    // Remembered only after the write, so a write that throws leaves the old entry and the next
    // save tries again.
    _saved[i] = SavedRecord{data, foundation::PrefsAES::StoredForm(r.ID)};
  }
}

}  // namespace game
