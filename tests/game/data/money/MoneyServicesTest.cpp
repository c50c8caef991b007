/*
 * Checks the player's balance: its starting value, the refusal to go below zero, the change event
 * and its storage. AddMoney stores the new balance at once, so a later object on the same store
 * continues from it. A stored value that no balance can have, or that cannot be read, is logged
 * and replaced by the default when the object is built.
 */
#include "game/data/money/MoneyServices.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/GameError.h"
#include "foundation/prefs/MD5Util.h"
#include "foundation/prefs/PrefsAES.h"
#include "foundation/localization/Localization.h"
#include "support/ScopedPreferenceStore.h"

namespace game {
namespace {

class MoneyServicesTest : public testing::Test {
 protected:
  void SetUp() override { foundation::Localization::SetLanguage(foundation::LanguageEnum::en); }
  ::test::ScopedPreferenceStore _store;
};

TEST_F(MoneyServicesTest, AFreshInstallStartsWithTenThousand) {
  MoneyServices money;
  EXPECT_EQ(money.Value(), 10000);
  EXPECT_EQ(money.Format(), "10.0K");
}

TEST_F(MoneyServicesTest, SpendingDownToZeroIsAllowedButNotBelow) {
  MoneyServices money;
  std::vector<std::pair<double, double>> changes;
  money.OnMoneyChange.Subscribe([&](double before, double after) { changes.emplace_back(before, after); });
  // 10000 - 10000.01 is -0.01, so the call throws, and it does so before any subscriber is told.
  EXPECT_THROW(money.AddMoney(-10000.01), foundation::GameError);
  EXPECT_TRUE(changes.empty());
  money.AddMoney(-10000);
  EXPECT_EQ(money.Value(), 0);
  money.AddMoney(0);  // an unchanged balance still notifies
  EXPECT_EQ(changes, (std::vector<std::pair<double, double>>{{10000, 0}, {0, 0}}));
  try {
    money.AddMoney(-1);
    FAIL();
  } catch (const foundation::GameError& e) {
    EXPECT_STREQ(e.what(), "钱不能小于0");
  }
}

TEST_F(MoneyServicesTest, TheBalanceSurvivesARestart) {
  {
    // The inner scope ends the first object, so the second can get 10000 + 2345.5 = 12345.5 only
    // from the store.
    MoneyServices money;
    money.AddMoney(2345.5);
  }
  _store.Reopen();
  MoneyServices again;
  EXPECT_EQ(again.Value(), 12345.5);
}

// A balance that money can never be is damaged data: logged, kept aside, and replaced by
// the new-game balance, after which meals are credited again.
TEST_F(MoneyServicesTest, ANegativeOrNonFiniteStoredBalanceIsDamaged) {
  for (const char* stored : {"-100", "-0.5", "NaN", "Infinity", "-Infinity"}) {
    SCOPED_TRACE(stored);
    foundation::PrefsAES::SetString(MoneyServices::MoneyKey, stored);
    engine::LogCapture log;
    MoneyServices money;
    EXPECT_EQ(money.Value(), MoneyServices::DefaultMoney);
    EXPECT_TRUE(log.Contains("\"money_services_money\" is damaged")) << (log.Lines().empty() ? "" : log.Lines()[0]);
    EXPECT_TRUE(log.Contains("kept as \"money_services_money.damaged."));
    EXPECT_NO_THROW(money.AddMoney(12.5));
    // 10012.5 is 10.0125K, which one decimal shows as 10.0K, so the exact sum is checked in the
    // store below.
    EXPECT_EQ(money.Format(), "10.0K");
    EXPECT_EQ(foundation::PrefsAES::GetDouble(MoneyServices::MoneyKey, 0), 10012.5);
  }
}

TEST_F(MoneyServicesTest, ABalanceThatCannotBeDecipheredIsDamagedNotAnError) {
  // Goes past PrefsAES and writes the raw entry, which is filed under the MD5 of the key. A space
  // and an exclamation mark are not Base64 characters, so the text cannot be decoded.
  _store.Store().SetString(foundation::MD5Util::GetMD5(MoneyServices::MoneyKey), "not base64!");
  engine::LogCapture log;
  MoneyServices money;
  EXPECT_EQ(money.Value(), MoneyServices::DefaultMoney);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_NO_THROW(money.AddMoney(1));
  _store.Reopen();
  EXPECT_EQ(MoneyServices().Value(), 10001) << "the first save no longer copies the bad value on";
}

TEST_F(MoneyServicesTest, AHugeBalanceIsKeptAndShownShort) {
  // 1e308 is still finite, so it is not damage. Divided by 1e90 for z it leaves 1e218, hence the
  // exponent in the label.
  foundation::PrefsAES::SetDouble(MoneyServices::MoneyKey, 1e308);
  MoneyServices money;
  EXPECT_EQ(money.Value(), 1e308);
  EXPECT_EQ(money.Format(), "1.0E+218z");
}

}  // namespace
}  // namespace game
