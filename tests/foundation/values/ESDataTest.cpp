#include "foundation/values/ESBool.h"
#include "foundation/values/ESDouble.h"
#include "foundation/values/ESFloat.h"
#include "foundation/values/ESInt.h"
#include "foundation/values/ESLong.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
  for (int run = 0; run < 2; ++run) EXPECT_FALSE(ESBool("is_first_game", true, true).Value());
}

TEST_F(ESDataTest, EveryTypeRoundTripsThroughTheStore) {
  ESBool("b", false, true).Value(true);
  ESInt("i", 0, true).Value(-7);
  ESLong("l", 0, true).Value(1LL << 40);
  ESFloat("f", 0, true).Value(0.25f);
  ESDouble("d", 0, true).Value(1234567.25);
  _store.Reopen();
  EXPECT_TRUE(ESBool("b", false, true).Value());
  EXPECT_EQ(ESInt("i", 0, true).Value(), -7);
  EXPECT_EQ(ESLong("l", 0, true).Value(), 1LL << 40);
  EXPECT_EQ(ESFloat("f", 0, true).Value(), 0.25f);
  EXPECT_EQ(ESDouble("d", 0, true).Value(), 1234567.25);
}

TEST_F(ESDataTest, WithoutAutoSaveOnlySaveWrites) {
  ESInt stored("level", 1, true);
  ESInt level("level", 1, false);
  level.Value(5);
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
  observable.Value(2);
  EXPECT_EQ(score.Value(), 2);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(PrefsAES::GetInt("score", 0), 1);
}

TEST_F(ESDataTest, AFailingSubscriberPreventsTheSave) {
  ESInt score("score", 1, true);
  score.OnValueChange.Subscribe([](std::int32_t, std::int32_t) { throw std::runtime_error("no"); });
  EXPECT_THROW(score.Value(2), std::runtime_error);
  EXPECT_EQ(score.Value(), 2);
  EXPECT_EQ(PrefsAES::GetInt("score", 0), 1);
}

TEST_F(ESDataTest, UnreadableStoredTextLoadsAsZeroNotTheDefault) {
  PrefsAES::SetString("damaged", "12abc");
  ESInt damaged("damaged", 99, true);
  EXPECT_EQ(damaged.Value(), 0);
  damaged.Value(4);
  PrefsAES::SetString("damaged", "not a number");
  EXPECT_EQ(damaged.Load(), 0);
  EXPECT_EQ(damaged.Value(), 4);
  PrefsAES::SetString("flag", "maybe");
  EXPECT_FALSE(ESBool("flag", true, true).Value());
}

}  // namespace
}  // namespace foundation
