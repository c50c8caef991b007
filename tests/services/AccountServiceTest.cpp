/*
 * Drives the account service through its JSON answers, where code 0 is success and data carries
 * what the next step needs. A token taken from one answer is passed to a later call, which shows
 * what spends it and what leaves it usable. The fixture supplies the time, so expiry and lock-out
 * are reached by adding seconds rather than by waiting. The last test checks the identity-card
 * rules alone, without a service.
 */
#include "services/AccountService.h"

#include <gtest/gtest.h>

#include "services/IdCard.h"
#include "support/ScratchDirectory.h"

namespace services {
namespace {

using Form = AccountService::Form;

class AccountServiceTest : public ::testing::Test {
 protected:
  static Form Login(const std::string& name, const std::string& password) {
    return {{"username", name}, {"pwd", password}, {"appid", "bistro"}, {"device", "d"}, {"version", "1000000"}};
  }
  // Stands before accounts because members are built in this order and destroyed in reverse, so
  // the directory outlives the service whose file lies in it.
  test::ScratchDirectory dir;
  std::int64_t now = 1'800'000'000;
  // The clock reads now through this at each call, so a test that adds to now moves the service's
  // time at once.
  AccountService accounts{dir.Path() / "accounts.db", [this] { return now; }};
};

TEST_F(AccountServiceTest, PasswordsAreKeptAsArgon2idHashesAndNeverSentBack) {
  const auto answer = accounts.Register(Login("player1", "secret@1"), "10.0.0.1");
  ASSERT_EQ(answer["code"], 0) << answer.dump();
  EXPECT_FALSE(answer["data"].contains("password"));
  EXPECT_EQ(answer["data"]["username"], "player1");
  const auto stored = accounts.Store().ByName("player1");
  ASSERT_TRUE(stored);
  EXPECT_TRUE(stored->passwordHash.starts_with("$argon2id$")) << stored->passwordHash;
  EXPECT_EQ(stored->passwordHash.find("secret@1"), std::string::npos);
  // A different password does not help: the name alone decides that it is taken.
  EXPECT_EQ(accounts.Register(Login("player1", "other@22"), "10.0.0.1")["code"], AccountService::kNameTaken);
  // The password was accepted above, so it is the name that is refused here.
  EXPECT_EQ(accounts.Register(Login("abc", "secret@1"), "10.0.0.1")["code"], AccountService::kBadInput);
  EXPECT_EQ(accounts.Register(Login("player2", "has space"), "10.0.0.1")["code"], AccountService::kBadInput);
  EXPECT_EQ(accounts.Register(Login("x'); DROP TABLE accounts;--", "secret@1"), "10.0.0.1")["code"],
            AccountService::kBadInput);
}

TEST_F(AccountServiceTest, TokensExpireAndAreUsedOnce) {
  const std::string token = accounts.Register(Login("player1", "secret@1"), "a")["data"]["token"];
  // Spends the first token and hands out a fresh one, which the expiry check below needs unused.
  const auto next = accounts.TokenLogin({{"token", token}}, "a");
  ASSERT_EQ(next["code"], 0);
  EXPECT_EQ(accounts.TokenLogin({{"token", token}}, "a")["code"], AccountService::kBadToken) << "used already";
  // One second past the lifetime. The second token was never used, so only its age can refuse it.
  now += AccountService::kTokenSeconds + 1;
  EXPECT_EQ(accounts.TokenLogin({{"token", next["data"]["token"]}}, "a")["code"], AccountService::kBadToken);
  // This card number passes the checks in IdCardTest, so the refusal comes from the token.
  EXPECT_EQ(accounts.BindCard({{"token", "made-up"}, {"cardname", "张三"}, {"cardid", "11010519491231002X"}}, "a")["code"],
            AccountService::kBadToken);
}

TEST_F(AccountServiceTest, FailedLoginsAreLimitedPerAccountAndPerAddressWithinTheWindow) {
  accounts.Register(Login("player1", "secret@1"), "a");
  for (int i = 0; i < AccountService::kAccountFailureLimit; ++i)
    EXPECT_EQ(accounts.Login(Login("player1", "wrong@123"), "a")["code"], AccountService::kWrongLogin);
  // The right password from an address with no failures: only the account's own count can lock it.
  EXPECT_EQ(accounts.Login(Login("player1", "secret@1"), "b")["code"], AccountService::kLocked) << "from any address";
  now += AccountService::kFailureWindowSeconds + 1;
  EXPECT_EQ(accounts.Login(Login("player1", "secret@1"), "b")["code"], 0) << "the window has passed";
  // A new name each time keeps every account below its own limit, while all the failures add up on
  // address "c".
  for (int i = 0; i < AccountService::kAddressFailureLimit; ++i)
    accounts.Login(Login("nobody" + std::to_string(i), "wrong@123"), "c");
  EXPECT_EQ(accounts.Login(Login("player1", "secret@1"), "c")["code"], AccountService::kLocked) << "that address";
  // The same login passes from "d", so the lock before it belonged to the address and not to the
  // account.
  EXPECT_EQ(accounts.Login(Login("player1", "secret@1"), "d")["code"], 0);
}

TEST_F(AccountServiceTest, VisitorsAreOneAccountPerDeviceAndBindingChecksTheIdentity) {
  const auto first = accounts.VisitorLogin({{"appid", "bistro"}, {"device", "dev-1"}}, "a");
  const auto again = accounts.VisitorLogin({{"appid", "bistro"}, {"device", "dev-1"}}, "a");
  ASSERT_EQ(first["code"], 0);
  EXPECT_EQ(first["data"]["open_id"], again["data"]["open_id"]);
  EXPECT_EQ(accounts.VisitorLogin({{"appid", "bistro"}}, "a")["code"], AccountService::kBadInput);
  const std::string token = again["data"]["token"];
  EXPECT_EQ(accounts.BindCard({{"token", token}, {"cardname", "张三"}, {"cardid", "110105194912310021"}}, "a")["code"],
            AccountService::kBadCard) << "a wrong check digit";
  // A lower-case x is accepted as the check character. Neither this call nor the refused one
  // spends the token, which still logs in below.
  EXPECT_EQ(accounts.BindCard({{"token", token}, {"cardname", "张三"}, {"cardid", "11010519491231002x"}}, "a")["code"], 0);
  EXPECT_TRUE(accounts.TokenLogin({{"token", token}}, "a")["data"]["id_card"]);
}

TEST(IdCardTest, ChecksTheFormTheDateAndTheCheckCharacter) {
  EXPECT_EQ(IdCard::CheckCharacter("11010519491231002"), 'X');
  EXPECT_TRUE(IdCard::ValidNumber("11010519491231002X"));
  EXPECT_TRUE(IdCard::ValidNumber("110105491231002")) << "the old 15-digit form";
  // In order: empty, a leading zero, 30 February, no check character, an X among the first 17
  // places, and a 15-digit number dated 31 February 1949.
  for (const char* bad : {"", "01010519491231002X", "11010519490230002X", "11010519491231002", "1101051949123100XX",
                          "110105490231002"})
    EXPECT_FALSE(IdCard::ValidNumber(bad)) << bad;
  EXPECT_TRUE(IdCard::ValidName("阿依·买买提"));
  EXPECT_FALSE(IdCard::ValidName("张"));
  EXPECT_FALSE(IdCard::ValidName("John Smith"));
}

}  // namespace
}  // namespace services
