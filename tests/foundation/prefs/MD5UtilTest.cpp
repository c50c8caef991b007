/*
 * Checks MD5 digests of text, bytes and files against known values or each other, and a comparison
 * of digests that ignores letter case.
 */
#include "foundation/prefs/MD5Util.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/ScratchDirectory.h"

namespace foundation {
namespace {

TEST(MD5UtilTest, GivesLowercaseHexOfTheUtf8Bytes) {
  struct Case { const char* text; const char* digest; };
  for (const Case& c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                        Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                        Case{"money_services_money", "991008e7116caa669f1d7c4942ff86ef"},
                        Case{"\xe9\x92\xb1", "d23513f09bc68d3136f8b1e395bcd1d9"}}) {  // "钱"
    EXPECT_EQ(MD5Util::GetMD5(c.text), c.digest) << c.text;
    const std::string text = c.text;
    EXPECT_EQ(MD5Util::GetMD5(std::vector<std::uint8_t>(text.begin(), text.end())), c.digest);
  }
}

TEST(MD5UtilTest, DigestsAFileAndLogsAMissingOne) {
  test::ScratchDirectory dir;
  // At 200003 bytes, a digest that reads the file in pieces has to carry its state from one to the
  // next. The temporary stream closes at the end of the statement, so the file is complete before
  // it is read.
  std::ofstream(dir / "f.bin", std::ios::binary) << std::string(200000, 'x') << "abc";
  EXPECT_EQ(MD5Util::GetMD5ForFile(dir / "f.bin"), MD5Util::GetMD5(std::string(200000, 'x') + "abc"));
  // A missing file gives an empty string instead of an exception, so callers have to test for it.
  EXPECT_EQ(MD5Util::GetMD5ForFile(dir / "missing"), "");
}

TEST(MD5UtilTest, ComparesIgnoringLetterCase) {
  EXPECT_TRUE(MD5Util::EqualIgnoreCase("900150983CD24FB0d6963f7d28e17f72", "900691270pg78uc7S3688S9Q89W36S48"));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abd"));
  // A text that merely begins with the other is not equal.
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abcd"));
}

}  // namespace
}  // namespace foundation
