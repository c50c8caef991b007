/*
 * Runs the input checks of the account dialog as static functions, with no world or dialog. Each
 * check returns the tip for the first rule that is broken, or an empty string when the input
 * passes.
 */
#include "client/OVPassUI.h"

#include <gtest/gtest.h>

namespace GameClient {
namespace {

struct RegisterCase {
  bool agreed;
  const char *name, *password, *again, *tip;
};

TEST(OVPassUITest, RegisterChecksRunInOrderWithTheirTips) {
  // The first row breaks every rule and gets only the agreement tip, which fixes the order. Later
  // rows break one rule after another.
  const RegisterCase cases[] = {
      {false, "", "", "", "UI_OVPASSUI_DOCHECK"},
      {true, "", "secret1", "secret1", "UI_OVPASSUI_DOLOGIN"},
      {true, "player1", "", "", "UI_OVPASSUI_DOLOGIN_1"},
      {true, "player1", "secret1", "", "UI_OVPASSUI_DOREGISTER"},
      {true, "abc", "secret1", "secret1", "UI_OVPASSUI_DOREGISTER_1"},
      {true, "player 1", "secret1", "secret1", "UI_OVPASSUI_DOREGISTER_1"},
      {true, "player1", "sec ret1", "sec ret1", "UI_OVPASSUI_DOREGISTER_2"},
      {true, "player1", "secret1", "secret2", "UI_OVPASSUI_DOREGISTER_3"},
      {true, "player_1", "me@home.<1>?", "me@home.<1>?", ""},
      {true, "player1", "A+[\\]^_=,", "A+[\\]^_=,", ""},  // the range from = to _
  };
  for (const RegisterCase& c : cases)
    EXPECT_EQ(OVPassUI::CheckRegister(c.agreed, c.name, c.password, c.again), c.tip) << c.name << " / " << c.password;
  // A name of three letters is refused when registering but passes here.
  EXPECT_EQ(OVPassUI::CheckLogin(true, "abc", "x"), "") << "a login checks only that both are given";
  EXPECT_EQ(OVPassUI::CheckLogin(false, "abc", "x"), "UI_OVPASSUI_DOCHECK");
}

TEST(OVPassUITest, IdentityChecksTakeBothIDFormsAndChineseNames) {
  EXPECT_EQ(OVPassUI::CheckBindCard("", "x"), "请输入姓名");
  // The ID "x" is wrong as well, so this tip shows that the name is checked first.
  EXPECT_EQ(OVPassUI::CheckBindCard("John", "x"), "您输入的姓名不正确");
  EXPECT_EQ(OVPassUI::CheckBindCard("张", "x"), "您输入的姓名不正确") << "one character is too few";
  EXPECT_EQ(OVPassUI::CheckBindCard("张三", ""), "请输入身份证号");
  EXPECT_EQ(OVPassUI::CheckBindCard("张三", "12345"), "您输入的身份证号不正确");
  EXPECT_EQ(OVPassUI::CheckBindCard("张三", "11010519491231002x"), "");
  // Here the birth date has a two-digit year, 491231.
  EXPECT_EQ(OVPassUI::CheckBindCard("阿依·买买提", "110105491231002"), "") << "the old 15-digit form";
  // Digits 7 to 14 are the birth date, here 19491331.
  EXPECT_FALSE(OVPassUI::MatchesCard("110105194913310021")) << "month 13";
  EXPECT_FALSE(OVPassUI::MatchesCard("11010549123100")) << "14 digits are no ID";
}

}  // namespace
}  // namespace GameClient
