#include "game/data/money/MoneyServices.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/GameError.h"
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
    MoneyServices money;
    money.AddMoney(2345.5);
  }
  _store.Reopen();
  MoneyServices again;
  EXPECT_EQ(again.Value(), 12345.5);
}

}  // namespace
}  // namespace game
