/*
 * Checks values that load themselves from the encrypted preferences when constructed and write
 * themselves back on assignment while AutoSave is on. A stored value wins over the default given
 * to the constructor. An assignment changes the value, then tells the subscribers, then saves, so
 * a subscriber that throws prevents the save. An entry that cannot be read is logged, kept under
 * another key and replaced by the default.
 */
#include "foundation/values/ESBool.h"
#include "foundation/values/ESDouble.h"
#include "foundation/values/ESFloat.h"
#include "foundation/values/ESInt.h"
#include "foundation/values/ESLong.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/prefs/AESKey.h"
#include "foundation/prefs/AESUtil.h"
#include "foundation/prefs/MD5Util.h"
#include "support/ScopedPreferenceStore.h"

namespace foundation {
namespace {

class ESDataTest : public testing::Test {
 protected:
  test::ScopedPreferenceStore _store;
};

TEST_F(ESDataTest, AFreshInstallTakesTheDefaultAndStoresIt) {
  ESDouble money("money_services_money", 250.5, true);
  EXPECT_EQ(money.Value(), 250.5);
  EXPECT_EQ(PrefsAES::GetString("money_services_money", ""), "250.5");
  ESInt quiet("quiet", 9, false);
  EXPECT_EQ(quiet.Value(), 9);
  EXPECT_FALSE(PrefsAES::HasKey("quiet")) << "without AutoSave the default stays in memory";
}

TEST_F(ESDataTest, AStoredKeyIsLoadedAndNotWrittenBack) {
  PrefsAES::SetLong("offline_last_active_time", 1700000000);
  _store.Reopen();
  // The default differs from the stored number, so the check below shows which of the two was
  // taken.
  ESLong lastActive("offline_last_active_time", 1800000000, true);
  EXPECT_EQ(lastActive.Value(), 1700000000);
  EXPECT_FALSE(_store.Store().HasUnsavedChanges());
}

TEST_F(ESDataTest, FirstGameFlagStaysFalseOnceCleared) {
  {
    ESBool firstGame("is_first_game", true, true);
    EXPECT_TRUE(firstGame.Value());
    firstGame.Value(false);
  }
  _store.Reopen();
  // Both runs offer true as the default again. The second one would fail if the first had stored
  // its default over the false.
  for (int run = 0; run < 2; ++run) EXPECT_FALSE(ESBool("is_first_game", true, true).Value());
}

TEST_F(ESDataTest, EveryTypeRoundTripsThroughTheStore) {
  // These objects are gone at the end of each statement, so the values reach the store through
  // AutoSave alone.
  ESBool("b", false, true).Value(true);
  ESInt("i", 0, true).Value(-7);
  // Needs more than 32 bits, so a long stored or parsed as an int would not come back.
  ESLong("l", 0, true).Value(1LL << 40);
  ESFloat("f", 0, true).Value(0.25f);
  // A quarter is exact in binary and the number has few digits, so its text form loses nothing and
  // plain equality holds.
  ESDouble("d", 0, true).Value(1234567.25);
  _store.Reopen();
  EXPECT_TRUE(ESBool("b", false, true).Value());
  EXPECT_EQ(ESInt("i", 0, true).Value(), -7);
  EXPECT_EQ(ESLong("l", 0, true).Value(), 1LL << 40);
  EXPECT_EQ(ESFloat("f", 0, true).Value(), 0.25f);
  EXPECT_EQ(ESDouble("d", 0, true).Value(), 1234567.25);
}

TEST_F(ESDataTest, WithoutAutoSaveOnlySaveWrites) {
  // Puts 1 in the store, so the next object loads an existing entry.
  ESInt stored("level", 1, true);
  ESInt level("level", 1, false);
  level.Value(5);
  // Each such temporary reads the store afresh, which shows what was written and not what level
  // holds in memory.
  EXPECT_EQ(ESInt("level", 1, false).Value(), 1);
  level.Save();
  EXPECT_EQ(ESInt("level", 1, false).Value(), 5);
  level.AutoSave(true);
  level.Value(6);
  EXPECT_EQ(ESInt("level", 1, false).Value(), 6);
}

TEST_F(ESDataTest, SubscribersHearBeforeTheStoreIsWritten) {
  ESDouble money("money", 10, true);
  double storedDuringNotification = -1;
  // Reads the store from inside the notification. It still finds 10, the default saved by the
  // constructor, because the save comes after the subscribers.
  money.OnValueChange.Subscribe([&](double, double) { storedDuringNotification = PrefsAES::GetDouble("money", -1); });
  money.Value(20);
  EXPECT_EQ(storedDuringNotification, 10);
  EXPECT_EQ(PrefsAES::GetDouble("money", -1), 20);
}

TEST_F(ESDataTest, AssigningThroughTheObservableViewDoesNotSave) {
  ESInt score("score", 1, true);
  EventData<std::int32_t>& observable = score;
  int notified = 0;
  score.OnValueChange.Subscribe([&](std::int32_t, std::int32_t) { ++notified; });
  // Assigning through the base type sets the value and notifies, but the store keeps 1 while
  // memory holds 2. Code that needs the value saved has to assign through the ES type or call
  // Save.
  observable.Value(2);
  EXPECT_EQ(score.Value(), 2);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(PrefsAES::GetInt("score", 0), 1);
}

TEST_F(ESDataTest, AFailingSubscriberPreventsTheSave) {
  ESInt score("score", 1, true);
  score.OnValueChange.Subscribe([](std::int32_t, std::int32_t) { throw std::runtime_error("no"); });
  // The exception leaves the assignment after the value has changed but before the save, so memory
  // and store differ from here on.
  EXPECT_THROW(score.Value(2), std::runtime_error);
  EXPECT_EQ(score.Value(), 2);
  EXPECT_EQ(PrefsAES::GetInt("score", 0), 1);
}

// A stored text that is no value of the type is damaged: the default, not the type's zero,
// is used, so a damaged balance does not silently become 0. Load itself still gives zero.
TEST_F(ESDataTest, UnreadableStoredTextTakesTheDefaultButLoadGivesZero) {
  // This text deciphers properly and is damaged only as an integer.
  PrefsAES::SetString("damaged", "12abc");
  ESInt damaged("damaged", 99, true);
  EXPECT_EQ(damaged.Value(), 99);
  EXPECT_TRUE(damaged.WasDamaged());
  damaged.Value(4);
  PrefsAES::SetString("damaged", "not a number");
  // Load hands back what it parsed and leaves the held value alone, as the next check shows.
  EXPECT_EQ(damaged.Load(), 0);
  EXPECT_EQ(damaged.Value(), 4);
  PrefsAES::SetString("flag", "maybe");
  EXPECT_TRUE(ESBool("flag", true, true).Value());
}

// The key a damaged value was kept under, from the error line that names it.
std::string KeptKey(const engine::LogCapture& log) {
  for (const std::string& line : log.Lines()) {
    const std::size_t at = line.find("kept as \"");
    if (at == std::string::npos) continue;
    // The marker is 9 characters long, counting its opening quote, so the key begins right after
    // it and runs to the next quote.
    const std::size_t start = at + 9;
    return line.substr(start, line.find('"', start) - start);
  }
  // An empty result makes the caller's check of the key's beginning fail.
  return "";
}

TEST_F(ESDataTest, ADamagedStoredValueIsLoggedKeptAsideAndReplacedByTheDefault) {
  const std::string key = "money_services_money";
  const std::string otherKey = "0123456789abcdef";
  std::string flipped = AESUtil::DefaultEncrypt("12345.5");
  flipped[3] = flipped[3] == 'A' ? 'B' : 'A';  // one damaged Base64 digit garbles the block
  // The cases fail at different stages: the first two before deciphering, the next two because
  // they decipher to garbage, and the last because readable text is no number.
  const struct { const char* name; std::string raw; } cases[] = {
      {"not Base64", "not base64!"},
      {"not whole blocks", "Zm9vYmFy"},
      {"a damaged block", flipped},
      {"written with another key", AESUtil::Encrypt("12345.5", otherKey, AESKey::DefaultIV())},
      {"not a number", AESUtil::DefaultEncrypt("12,5 coins")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    _store.Store().SetString(MD5Util::GetMD5(key), c.raw);
    // The capture has to start before the value is constructed, since the error is logged during
    // construction.
    engine::LogCapture log;
    ESDouble money(key, 10000, true);
    EXPECT_EQ(money.Value(), 10000);
    EXPECT_TRUE(money.WasDamaged());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    const std::string kept = KeptKey(log);
    ASSERT_TRUE(kept.starts_with(key + ".damaged.")) << kept;
    EXPECT_EQ(_store.Store().GetString(MD5Util::GetMD5(kept)), c.raw) << "kept exactly as stored";
    EXPECT_EQ(PrefsAES::GetString(key, ""), "10000") << "the default is written over the damaged value";
    log.Clear();
    // The first construction stored the default, so a second one finds a sound entry and logs
    // nothing.
    EXPECT_FALSE(ESDouble(key, 10000, true).WasDamaged());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "only once";
  }
}

}  // namespace
}  // namespace foundation
