/*
 * Checks the product list shipped as OfflineIAP.json and the prices shown for it. The list is read
 * while the client starts, sorted, and passed to the host; later IAP.Update events from the host
 * bring store prices, which take precedence over the listed ones.
 */
#include "client/IAPModule.h"

#include <gtest/gtest.h>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "support/ClientFixture.h"
#include "support/ScopedLanguage.h"
#include "support/TempAssets.h"

namespace GameClient {
namespace {

// The entries are deliberately out of order, the second has no type or payload, and the third is
// not an object and must be skipped.
constexpr const char* kTwoProducts = R"([
  {"id": 7, "order": 2, "usPrice": 4.99, "cnPrice": 30, "googlePlayID": "big", "payload": "coins:9", "info": {"name": "Big", "type": 1}},
  {"id": 3, "order": 1, "usPrice": 0.99, "cnPrice": 6, "googlePlayID": "small", "info": {"name": "Small"}},
  "not an entry"
])";

class IAPModuleTest : public test::ClientFixture {
 protected:
  IAPModule& Start(const std::string& list) {
    // The asset has to be written before the client starts, since the list is loaded during the
    // start.
    assets.Write("OfflineIAP.json", list);
    StartClient();
    Frames(1);
    return *Client::Ins()->IAP;
  }
  testsupport::TempAssets assets;
};

TEST_F(IAPModuleTest, TheShippedListNeedsNoRequestAndIsOrderedAndToldToTheHost) {
  IAPModule& iap = Start(kTwoProducts);
  const auto list = iap.GetProductList();
  ASSERT_EQ(list.size(), 2u);
  // Sorting goes by "order" and not by ID or position: product 3 has order 1 and comes before
  // product 7 with order 2.
  EXPECT_EQ(list[0]->ID, 3);
  EXPECT_EQ(list[1]->Name, "Big");
  EXPECT_EQ(list[1]->Type, IAPProductType::NonConsumable);
  EXPECT_EQ(list[1]->OtherInfo->ToString(), R"({"productType":1,"desc":"","payType":"test"})");
  const auto told = host.CallsOf("do_updatePrice");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0][0].AsString(), R"({"small":0,"big":1})");
}

TEST_F(IAPModuleTest, PricesFollowTheLanguageUntilTheStoreSendsItsOwnAndUnknownProductsAreLeftOut) {
  IAPModule& iap = Start(kTwoProducts);
  const IAPProduct& big = iap.Products.at(7);
  EXPECT_EQ(iap.LocalPrice(big), "$4.99");
  {
    test::ScopedLanguage chinese(foundation::LanguageEnum::zh);
    EXPECT_EQ(iap.LocalPrice(big), "￥30");
  }
  // Only "big" is usable here: "ghost" matches no product and is logged, and the price of "small"
  // is a number instead of text.
  host.Event("IAP.Update", R"({"big": "US$ 4,99", "ghost": "1 €", "small": 5})");
  EXPECT_EQ(iap.LocalPrice(big), "US$ 4,99");
  EXPECT_EQ(iap.LocalPrice(iap.Products.at(3)), "$0.99") << "a price that is no text is left out";
  EXPECT_EQ((*Client::Ins()->Config)["IAPPrice"]->ToString(), R"({"big":"US$ 4,99"})");
  EXPECT_TRUE(log.Contains("names no product"));
  host.Event("IAP.Update", "[]");
  EXPECT_TRUE(log.Contains("not a JSON object"));
  // A malformed update leaves the store prices received earlier in place.
  EXPECT_EQ(iap.LocalPrice(big), "US$ 4,99");
}

TEST_F(IAPModuleTest, ASecondProductWithTheSameIDIsLoggedAndTheFirstKept) {
  IAPModule& iap = Start(R"([{"id": 1, "name": "a"}, {"id": 1, "name": "b"}])");
  ASSERT_EQ(iap.Products.size(), 1u);
  EXPECT_EQ(iap.Products.at(1).PayOrder.Name, "a");
  EXPECT_TRUE(log.Contains("product 1 twice"));
}

}  // namespace
}  // namespace GameClient
