/*
 * Checks the controller of the eight restaurants: reading their records at the start, saving them
 * every three seconds, crediting meals and passing on taps. Records are read while the menu scene
 * is built, so tests of saved data fill the preference store before they build it. Values are
 * stored encrypted under the MD5 of their key; tests that need damaged data write the raw text to
 * the store themselves. Time moves only when a test runs a loop, which decides whether a save has
 * happened yet.
 */
#include "game/GameController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "foundation/GameError.h"
#include "foundation/localization/Localization.h"
#include "foundation/prefs/PrefsAES.h"
#include "game/Client.h"
#include "game/scene/MenuScene.h"
#include "engine/platform/PreferenceStore.h"
#include "foundation/prefs/AESKey.h"
#include "foundation/prefs/AESUtil.h"
#include "foundation/prefs/MD5Util.h"
#include "game/Client.h"
#include "support/ScopedPreferenceStore.h"

namespace game {
namespace {

using foundation::PrefsAES;

class GameControllerTest : public testing::Test {
 protected:
  // Money labels depend on the language, so it is fixed before each test.
  void SetUp() override { foundation::Localization::SetLanguage(foundation::LanguageEnum::en); }

  // Builds the scene only on request, so that a test can prepare the store first. At relies on the
  // controller set here and must not be used earlier.
  GameController& Start() {
    controller = &MenuScene::Build(world);
    return *controller;
  }
  Restaurant& At(std::size_t i) { return *controller->restaurants.at(i); }

  // Declared before the world so that it outlives it: members are destroyed in reverse order.
  test::ScopedPreferenceStore store;
  engine::World world;
  engine::FixedStepDriver loop{world};
  GameController* controller = nullptr;
};

// Counts the unlocked seats over all tables of the restaurant.
int OpenSeats(Restaurant& r) {
  int open = 0;
  for (const auto& seat : r.AllSeats()) open += seat->SeatState() == SeatState::Unlock ? 1 : 0;
  return open;
}

TEST_F(GameControllerTest, AFirstStartOpensOnlyTheFirstRestaurant) {
  GameController& c = Start();
  ASSERT_EQ(c.restaurants.size(), 8u);
  Restaurant& first = At(0);
  EXPECT_FALSE(first.IsLock());
  EXPECT_EQ(first.SpeedLevel(), 1);
  EXPECT_TRUE(first.GetCookHearthByIndex(0).IsUnlocked());
  EXPECT_EQ(first.GetCookHearthByIndex(0).GetFoodLevelByType(FoodType::Food1), 1);
  EXPECT_FALSE(first.GetCookHearthByIndex(1).IsUnlocked());
  // Seats 0 and 4 of each table are open, as checked below; the total of eight leaves no room for
  // another open seat.
  EXPECT_EQ(OpenSeats(first), 8);
  for (const auto& table : first.diningTables) {
    EXPECT_EQ(table->seats[0]->SeatState(), SeatState::Unlock);
    EXPECT_EQ(table->seats[4]->SeatState(), SeatState::Unlock);
  }
  for (std::size_t i = 1; i < 8; ++i) {
    EXPECT_TRUE(At(i).IsLock()) << i;
    // The other restaurants wait at speed level 0, while the first one starts at 1.
    EXPECT_EQ(At(i).SpeedLevel(), 0) << i;
  }
  EXPECT_EQ(&c.GetRestaurantById("japanese"), &At(3));
  // An unknown id ends in an exception, so callers never get a null or a newly made restaurant.
  EXPECT_THROW(c.GetRestaurantById("martian"), std::out_of_range);
}

// The same record is read twice, without and with the finished flag. Without it the restaurant
// starts from the defaults, and the first save then puts those defaults in place of the record.
TEST_F(GameControllerTest, RecordsCountOnlyOnceTheTutorialIsFinished) {
  RestaurantData bought = GameController::DefaultRestaurantData();
  bought.IsLock = false;
  bought.SpeedLevel = 3;
  PrefsAES::SetString("italian", bought.ToJObject()->ToString());
  {
    // A world of its own, gone at the end of the block, so that the fixture's world is still
    // unused when Start builds the second scene.
    engine::World first;
    GameController& c = MenuScene::Build(first);
    EXPECT_TRUE(c.restaurants[1]->IsLock()) << "ignored before the tutorial is finished";
    engine::FixedStepDriver(first).RunFor(3.0);
    EXPECT_EQ(RestaurantData(*foundation::JObject::Parse(PrefsAES::GetString("italian", ""))).SpeedLevel, 0)
        << "the first save overwrote the stored record";
  }
  // Stored a second time, because the save above has replaced it.
  PrefsAES::SetString("italian", bought.ToJObject()->ToString());
  PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
  Start();
  EXPECT_FALSE(At(1).IsLock());
  EXPECT_EQ(At(1).SpeedLevel(), 3);
}

// Covers two ways to be unreadable: proper JSON that lacks a needed part, and text that is not
// JSON at all. In both cases the restaurant falls back to its locked default and the old text
// moves to a backup key.
TEST_F(GameControllerTest, AnUnreadableRecordIsKeptAsideAndTheRestaurantStartsAfresh) {
  PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
  PrefsAES::SetString("thai", "{\"speed_level\":2}");  // no "bar_data": unreadable
  PrefsAES::SetString("korean", "not json at all");
  engine::LogCapture log;
  Start();
  EXPECT_TRUE(At(5).IsLock());
  EXPECT_TRUE(At(4).IsLock());
  EXPECT_TRUE(log.Contains("\"thai\" cannot be read"));
  EXPECT_TRUE(log.Contains("\"korean\" cannot be read"));
  // Each unreadable record is expected to give one log line with its backup key, recognised by the
  // suffix.
  int kept = 0;
  for (const std::string& line : log.Lines())
    if (line.find(GameController::kUnreadableSuffix) != std::string::npos) ++kept;
  EXPECT_EQ(kept, 2);
  // The original texts survive the next save under their backup keys.
  loop.RunFor(3.0);
  // The two lines may come in either order, so the one that mentions thai is picked.
  const std::string thaiLine = log.Lines()[0].find("thai") != std::string::npos ? log.Lines()[0] : log.Lines()[1];
  // The searched phrase is 7 characters long, so open is the first character of the key. The line
  // ends with the closing quote, which the substr below cuts off with its -1.
  const std::size_t open = thaiLine.rfind("under \"") + 7;
  const std::string backupKey = thaiLine.substr(open, thaiLine.size() - open - 1);
  EXPECT_EQ(PrefsAES::GetString(backupKey, ""), "{\"speed_level\":2}");
}

// The key a damaged record was kept under, from the line that names it.
std::string KeptUnder(const engine::LogCapture& log, const std::string& id) {
  // Looks for the first line that names the id in quotes and also has a backup key. Here open
  // still points at the start of the phrase, so the length loses 7 for the phrase and 1 for the
  // closing quote, 8 in all. No such line gives an empty text, which no backup key equals.
  for (const std::string& line : log.Lines()) {
    if (line.find("\"" + id + "\"") == std::string::npos) continue;
    const std::size_t open = line.rfind("under \"");
    if (open != std::string::npos) return line.substr(open + 7, line.size() - open - 8);
  }
  return "";
}

// Reads what is stored without deciphering it, so that a kept copy can be compared character by
// character.
std::string Raw(const std::string& key) { return engine::PreferenceStore::Shared().GetString(foundation::MD5Util::GetMD5(key)); }

TEST_F(GameControllerTest, ARecordThatCannotBeDecipheredIsKeptAsideAndTheGameStarts) {
  PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
  RestaurantData bought = GameController::DefaultRestaurantData();
  bought.IsLock = false;
  bought.SpeedLevel = 2;
  std::string flipped = foundation::AESUtil::DefaultEncrypt(bought.ToJObject()->ToString());
  // Changes one character and makes sure that it really changes: an A becomes B, anything else
  // becomes A.
  flipped[5] = flipped[5] == 'A' ? 'B' : 'A';
  // The damage differs from record to record. The thai one was encrypted with the right key and
  // then altered in one place; the korean one is intact but was encrypted with another key.
  const struct { const char* id; std::string raw; } damaged[] = {
      {"italian", "not base64!"},
      {"japanese", "Zm9vYmFy"},
      {"thai", flipped},
      {"korean", foundation::AESUtil::Encrypt(bought.ToJObject()->ToString(), "0123456789abcdef",
                                              foundation::AESKey::DefaultIV())},
  };
  // Goes straight to the store. PrefsAES::SetString would encrypt the damaged text properly, and
  // it could be deciphered again.
  for (const auto& d : damaged) store.Store().SetString(foundation::MD5Util::GetMD5(d.id), d.raw);
  engine::LogCapture log;
  GameController& c = Start();
  ASSERT_EQ(c.RestaurantsMap.size(), 8u) << "the scene was built";
  loop.RunFor(3.1);  // the first save writes the fresh records
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.id);
    EXPECT_TRUE(c.GetRestaurantById(d.id).IsLock());
    EXPECT_TRUE(log.Contains("\"" + std::string(d.id) + "\" cannot be read"));
    const std::string kept = KeptUnder(log, d.id);
    // Only the beginning is compared, because the key may go on after the suffix.
    EXPECT_TRUE(kept.starts_with(std::string(d.id) + GameController::kUnreadableSuffix)) << kept;
    EXPECT_EQ(Raw(kept), d.raw) << "kept exactly as it was stored";
    EXPECT_NE(Raw(d.id), d.raw) << "the save wrote a readable record";
  }
}

// Levels below the range end at 0 and those above at the maximum: 10 for speed, 4 for a dish, 5
// for an attribute. In the last case 11, 5 and 6 each lie one above their limit. A state that its
// enumeration does not know is not moved to the nearest one but reads as locked.
TEST_F(GameControllerTest, OutOfRangeLevelsAndStatesAreBroughtIntoTheConfigurationsRange) {
  PrefsAES::SetBool(GameController::kFinishTutorialKey, true);
  // BAR and FLAVOR are placeholders filled in for each case. The taste level is -3 throughout and
  // has to come out as 0.
  const std::string bar = R"("bar_data":{"bar_state":BAR,"flavor_level":FLAVOR,"taste_level":-3})";
  const struct { const char* name; const char* speed; const char* chefState; const char* food; const char* seat;
                 // The value 1e308 fits no int, so a level cannot simply be converted first and
                 // limited afterwards.
                 const char* barState; const char* flavor; int speedAfter; int foodAfter; } cases[] = {
      {"below", "-5", "-1", "-7", "-1", "-2", "-1", 0, 0},
      {"int max", "2147483647", "2147483647", "2147483647", "7", "2", "2147483647", 10, 4},
      {"huge doubles", "1e308", "1e308", "1e308", "1e308", "1e308", "1e308", 10, 4},
      {"just above", "11", "2", "5", "2", "2", "6", 10, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the first occurrence. The placeholder has to be in the text, because
    // std::string::replace throws for a position past the end.
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
      return text.replace(text.find(from), from.size(), to);
    };
    // Only the first chef and the first seat of the first table carry the odd values; the empty
    // objects fill up the expected counts. One text serves both the dish level and the colour
    // level of the chef.
    std::string record = std::string(R"({"speed_level":)") + c.speed + R"(,"is_lock":false,"cook_hearth_datas":[)" +
                         R"({"cook_hearth_state":)" + c.chefState + R"(,"food1_level":)" + c.food +
                         R"(,"color_level":)" + c.food + R"(},{},{}],"dining_table_datas":[{"seat_datas":[{"seat_state":)" +
                         c.seat + R"(},{},{},{},{},{},{},{}]},{},{},{}],)" + replace(replace(bar, "BAR", c.barState), "FLAVOR", c.flavor) + "}";
    PrefsAES::SetString("thai", record);
    // Each case builds its scene in a new world and catches its own log, so the checks below see
    // this record only.
    engine::World scene;
    engine::LogCapture log;
    GameController& built = MenuScene::Build(scene);
    ASSERT_EQ(built.RestaurantsMap.size(), 8u) << "the scene was built from " << record;
    Restaurant& thai = built.GetRestaurantById("thai");
    EXPECT_EQ(thai.SpeedLevel(), c.speedAfter);
    CookHearth& chef = thai.GetCookHearthByIndex(0);
    EXPECT_FALSE(chef.IsUnlocked()) << "a state outside the enumeration reads as locked";
    EXPECT_EQ(chef.GetFoodLevelByType(FoodType::Food1), c.foodAfter);
    // The colour level may reach 5 where a dish stops at 4. In the last case the text 5 is
    // therefore lowered for the dish and kept for the colour.
    EXPECT_EQ(chef.GetAttributeLevel(CookHearthBuffType::Color), c.foodAfter == 0 ? 0 : 5);
    EXPECT_EQ(thai.diningTables[0]->seats[0]->SeatState(), SeatState::Lock);
    EXPECT_FALSE(thai.Bar().IsUnlocked());
    const RestaurantData data = thai.GetData();
    // The flavour differs from case to case, so only its range is checked here.
    EXPECT_GE(data.BarData.FlavorLevel, 0);
    EXPECT_LE(data.BarData.FlavorLevel, 5);
    EXPECT_EQ(data.BarData.TasteLevel, 0);
    EXPECT_GE(thai.OutputRate(), 0);
    EXPECT_TRUE(log.Contains("\"thai\" holds levels or states outside the configuration's range"));
    // The line about the range is the last one logged and ends with the backup key in quotes. As
    // before, 7 skips the phrase and 8 also drops the closing quote.
    const std::size_t at = log.Lines().back().rfind("under \"");
    ASSERT_NE(at, std::string::npos);
    const std::string kept = log.Lines().back().substr(at + 7, log.Lines().back().size() - at - 8);
    EXPECT_EQ(PrefsAES::GetString(kept, ""), record) << "the old record is kept";
  }
}

// The flag is stored from the first start on, so a damaged one is a player's who has
// played: the saved restaurants are read rather than replaced by the defaults.
TEST_F(GameControllerTest, ADamagedTutorialFlagKeepsTheSavedRestaurants) {
  RestaurantData bought = GameController::DefaultRestaurantData();
  bought.IsLock = false;
  bought.SpeedLevel = 3;
  PrefsAES::SetString("italian", bought.ToJObject()->ToString());
  std::string flag = foundation::AESUtil::DefaultEncrypt("True");
  // One altered character is enough to damage the flag, so it can no longer be read as true or
  // false.
  flag[2] = flag[2] == 'A' ? 'B' : 'A';
  store.Store().SetString(foundation::MD5Util::GetMD5(GameController::kFinishTutorialKey), flag);
  engine::LogCapture log;
  GameController& c = Start();
  EXPECT_FALSE(At(1).IsLock());
  EXPECT_EQ(At(1).SpeedLevel(), 3);
  // The flag does not stay unknown: it is taken as true and readable from then on.
  EXPECT_TRUE(c.IsFinishTutorial().Value());
  EXPECT_TRUE(log.Contains("\"is_finish_tutorial\" is damaged"));
  EXPECT_TRUE(log.Contains("the tutorial counts as finished"));
  // Runs past the first save. Had the defaults been taken, that save would have put speed level 0
  // over the stored 3.
  loop.RunFor(3.1);
  EXPECT_EQ(RestaurantData(*foundation::JObject::Parse(PrefsAES::GetString("italian", ""))).SpeedLevel, 3)
      << "the save kept the progress";
}

// A store written with other key material: every value is damaged, every one is kept
// aside, and the game starts as a new one instead of failing or silently overwriting.
TEST_F(GameControllerTest, AStoreWrittenWithAnotherKeyStartsAfreshAndKeepsEverything) {
  const std::string otherKey = "fedcba9876543210";
  auto sealed = [&](const std::string& text) {
    // Only the key differs; the initialisation vector is the game's own.
    return foundation::AESUtil::Encrypt(text, otherKey, foundation::AESKey::DefaultIV());
  };
  RestaurantData bought = GameController::DefaultRestaurantData();
  bought.IsLock = false;
  // Keeps the encrypted texts by key, because the comparison at the end needs them exactly as they
  // were stored.
  const std::map<std::string, std::string> old = {
      {GameController::kFinishTutorialKey, sealed("True")},
      {MoneyServices::MoneyKey, sealed("123456.5")},
      {"american", sealed(bought.ToJObject()->ToString())},
      {"italian", sealed(bought.ToJObject()->ToString())},
  };
  for (const auto& [key, raw] : old) store.Store().SetString(foundation::MD5Util::GetMD5(key), raw);
  engine::LogCapture log;
  GameController& c = Start();
  ASSERT_EQ(c.RestaurantsMap.size(), 8u);
  EXPECT_EQ(c.MoneyServices().Value(), MoneyServices::DefaultMoney);
  loop.RunFor(3.1);
  // Each old value is still in the store, exactly as it was, under a key that the log names.
  std::size_t keptCopies = 0;
  for (const auto& [key, raw] : old) {
    for (const std::string& line : log.Lines()) {
      // A backup key begins with the old key and a dot, and stands in quotes in the log. Searching
      // for quote, key and dot together avoids lines that only mention the key itself.
      const std::size_t at = line.find("\"" + key + ".");
      if (at == std::string::npos) continue;
      // The position at is the opening quote, so the key starts one later and runs up to the next
      // quote.
      const std::string kept = line.substr(at + 1, line.find('"', at + 1) - at - 1);
      if (Raw(kept) == raw) ++keptCopies;
      // At most one copy is counted for each old value, so the total matches only if every value
      // has its own.
      break;
    }
  }
  EXPECT_EQ(keptCopies, old.size());
}

// The first meal of 10 adds 10 and the second, doubled, adds 20, which makes 30. The label keeps
// the single value and adds x2 rather than showing 20.
TEST_F(GameControllerTest, MealsCreditTheBalanceDoubledWhileDoubleIncomeRuns) {
  GameController& c = Start();
  engine::GameObject& item = world.CreateObject("item");
  Food& food = item.AddComponent<Food>();
  food.value = 10;
  engine::GameObject& label = world.CreateObject("label");
  ClientMoneyPopup& popup = label.AddComponent<ClientMoneyPopup>();
  popup.text = &label.AddComponent<engine::TextRenderer>("");
  Client& eater = world.CreateObject("customer").AddComponent<Client>();
  const double start = c.MoneyServices().Value();
  At(0).clientFactory->ClientHasEaten(eater, food, popup);
  EXPECT_EQ(c.MoneyServices().Value(), start + 10);
  EXPECT_EQ(popup.text->text(), "10");
  c.SetDoubleIncomeActive(true);
  At(0).clientFactory->ClientHasEaten(eater, food, popup);
  EXPECT_EQ(c.MoneyServices().Value(), start + 30);
  EXPECT_EQ(popup.text->text(), "10x2");
  // The restaurant's own measure is fed by its factory, undoubled: 10 + 10 at 0.05.
  loop.RunFor(1.05);
  // Had the doubled income been counted, the rate would be 30 at 0.05, which is 1.5.
  EXPECT_FLOAT_EQ(static_cast<float>(At(0).SecondRate()), 1.0f) << "measured after a second of frames";
  engine::GameObject& later = world.CreateObject("label");  // the first popup has floated away
  ClientMoneyPopup& laterPopup = later.AddComponent<ClientMoneyPopup>();
  laterPopup.text = &later.AddComponent<engine::TextRenderer>("");
  At(0).clientFactory->ClientHasEaten(eater, food, laterPopup);
  EXPECT_EQ(c.MoneyServices().Value(), start + 50) << "credited doubled";
}

// Labels of values seen before come from memory: the text must still follow the value, the
// language's decimal mark and double income, in any order of meals.
TEST_F(GameControllerTest, MealLabelsFollowTheValueTheLanguageAndDoubleIncome) {
  GameController& c = Start();
  engine::GameObject& item = world.CreateObject("item");
  Food& food = item.AddComponent<Food>();
  engine::GameObject& label = world.CreateObject("label");
  ClientMoneyPopup& popup = label.AddComponent<ClientMoneyPopup>();
  popup.text = &label.AddComponent<engine::TextRenderer>("");
  Client& eater = world.CreateObject("customer").AddComponent<Client>();
  using foundation::LanguageEnum;
  // The order is what tests the memory. 1234 comes twice in a row, then in French, then doubled,
  // then plain again, so a label remembered by value alone would give the wrong text at one of
  // these steps.
  const struct {
    LanguageEnum language;
    double value;
    bool doubled;
    const char* text;
  } meals[] = {
      {LanguageEnum::en, 1234, false, "1.2K"}, {LanguageEnum::en, 1234, false, "1.2K"},
      {LanguageEnum::fr, 1234, false, "1,2K"}, {LanguageEnum::fr, 12000, true, "12Kx2"},
      {LanguageEnum::en, 1234, true, "1.2Kx2"}, {LanguageEnum::en, 0.0, false, "0"},
      {LanguageEnum::en, 5.5, false, "5.5"},   {LanguageEnum::en, 1234, false, "1.2K"},
  };
  for (const auto& meal : meals) {
    foundation::Localization::SetLanguage(meal.language);
    c.SetDoubleIncomeActive(meal.doubled);
    food.value = meal.value;
    At(0).clientFactory->ClientHasEaten(eater, food, popup);
    EXPECT_EQ(popup.text->text(), meal.text) << meal.value;
  }
  // The language is shared beyond this test, so it is put back.
  foundation::Localization::SetLanguage(LanguageEnum::en);
}

TEST_F(GameControllerTest, TapsOfLockedRestaurantsAreDroppedAndUnlocksForwarded) {
  GameController& c = Start();
  std::vector<std::string> taps;
  std::vector<Restaurant*> unlocked;
  // Both kinds of tap go into one list, the chefs' with their index and the barman's with a fixed
  // ending, so that their order can be checked as well.
  c.OnCookHearthClick().AddListener([&](const std::string& id, int index) { taps.push_back(id + std::to_string(index)); });
  c.OnBarManClick().AddListener([&](const std::string& id) { taps.push_back(id + "bar"); });
  c.OnRestaurantUnlock().AddListener([&](Restaurant& r) { unlocked.push_back(&r); });
  engine::InputSystem& input = engine::InputSystem::Of(world);
  input.InjectTap(At(0).GetCookHearthByIndex(2).gameObject());
  // Restaurant 1 is still locked, so this tap and the next must leave no trace between the other
  // two.
  input.InjectTap(At(1).GetCookHearthByIndex(0).gameObject());
  input.InjectTap(At(1).Bar().gameObject());
  input.InjectTap(At(0).Bar().gameObject());
  loop.RunFrames(1);
  EXPECT_EQ(taps, (std::vector<std::string>{"american2", "americanbar"}));
  At(1).Unlock();
  // No frame is run after Unlock: the event is raised within the call itself.
  EXPECT_EQ(unlocked, (std::vector<Restaurant*>{&At(1)}));
}

TEST_F(GameControllerTest, SavesEveryThreeSecondsTheSameTextsWithoutChanges) {
  GameController& c = Start();
  loop.RunFor(2.9);
  // A tenth of a second before the first save nothing may be stored yet.
  EXPECT_FALSE(PrefsAES::HasKey("egyptian"));
  loop.RunFor(0.2);
  const std::string first = PrefsAES::GetString("american", "");
  EXPECT_EQ(RestaurantData(*foundation::JObject::Parse(first)), At(0).GetData());
  c.Save();
  // An extra save without changes must give the same text to the letter.
  EXPECT_EQ(PrefsAES::GetString("american", ""), first);
  EXPECT_TRUE(PrefsAES::HasKey("egyptian")) << "locked restaurants are saved too";
  // The timer goes on: the second and third saves come three seconds apart.
  for (const double save : {6.0, 9.0}) {
    // A marker that the next save has to replace, although the restaurant itself has not changed
    // since the last one.
    PrefsAES::SetString("egyptian", "overwritten");
    // Runs to a tenth before the save is due, measured from the world's clock so that deviations
    // do not add up. From about 3.1 to the save at 6.0 this is 2.8 seconds.
    loop.RunFor(save - 0.1 - world.time().time());
    EXPECT_EQ(PrefsAES::GetString("egyptian", ""), "overwritten") << "not yet at " << world.time().time();
    loop.RunFor(0.2);
    EXPECT_EQ(RestaurantData(*foundation::JObject::Parse(PrefsAES::GetString("egyptian", ""))), At(7).GetData())
        << "saved again at " << save;
  }
}

TEST_F(GameControllerTest, ASaveWritesOnlyTheRecordsThatChanged) {
  GameController& c = Start();
  c.Save();
  const engine::PreferenceStore& prefs = store.Store();
  // Taken after the first save, which had to write the new records.
  const std::uint64_t changes = prefs.changeCount();
  c.Save();
  EXPECT_EQ(prefs.changeCount(), changes) << "the same records are not written again";
  At(1).Unlock();
  // Read after Unlock, so that only what the save itself writes is counted.
  const std::uint64_t unlocked = prefs.changeCount();
  c.Save();
  EXPECT_EQ(prefs.changeCount(), unlocked + 1) << "only the unlocked restaurant's record";
  EXPECT_EQ(RestaurantData(*foundation::JObject::Parse(PrefsAES::GetString(At(1).ID, ""))), At(1).GetData());
}

TEST_F(GameControllerTest, IndexIsByIdentity) {
  GameController& c = Start();
  EXPECT_EQ(c.GetRestaurantIndex(At(6)), 6);
  engine::World other;
  // A proper restaurant, but one the controller does not hold; the search must not accept it for
  // being of the right type.
  Restaurant& stranger = other.CreateObject("x").AddComponent<Restaurant>();
  try {
    c.GetRestaurantIndex(stranger);
    // Reached only when nothing was thrown. The call sits in a try block because the text of the
    // error is checked too.
    FAIL();
  } catch (const foundation::GameError& e) {
    EXPECT_STREQ(e.what(), "不在序列中的餐馆");
  }
}

}  // namespace
}  // namespace game
