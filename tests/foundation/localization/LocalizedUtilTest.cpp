/*
 * Checks the text helpers that need no loaded table: filling numbered placeholders, converting
 * line breaks and recognising Chinese or English letters.
 */
#include "foundation/localization/LocalizedUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace foundation {
namespace {

TEST(LocalizedUtilTest, FormatsCompositePlaceholders) {
  struct Case {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
    bool logged;
  };
  // Arguments are already text, so the part after the colon has no effect and 7 is not padded.
  // Doubled braces give literal ones. An index without an argument, a stray brace or a name in
  // place of a number returns the whole format unchanged and logs an error.
  const std::vector<Case> cases = {
      {"x{0}", {"3"}, "x3", false},
      {"{1}{0}{1}", {"a", "b"}, "bab", false},
      {"{0:00.} left", {"7"}, "7 left", false},
      {"{{0}} is {0}", {"a"}, "{0} is a", false},
      {"{1}", {"a"}, "{1}", true},
      {"open { brace", {"a"}, "open { brace", true},
      {"close } brace", {"a"}, "close } brace", true},
      {"{x}", {"a"}, "{x}", true},
  };
  for (const Case& c : cases) {
    // A new capture per row keeps an error from one format out of the next row's count.
    engine::LogCapture log;
    EXPECT_EQ(LocalizedUtil::Format(c.format, c.args), c.expected) << c.format;
    EXPECT_EQ(log.Count(engine::LogLevel::Error) > 0, c.logged) << c.format;
  }
}

TEST(LocalizedUtilTest, ConvertsLinePlaceholdersBothWays) {
  EXPECT_EQ(LocalizedUtil::RecoverNewLine("a$$$b$$$"), "a\r\nb\r\n");
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\nb"), "a$$$b");
  EXPECT_EQ(LocalizedUtil::ReplaceNewLine(LocalizedUtil::RecoverNewLine("x$$$y")), "x$$$y");
}

TEST(LocalizedUtilTest, TellsChineseAndEnglishLetters) {
  struct Case {
    const char* text;
    bool chinese;
    bool chineseOrEnglish;
  };
  // The range ends at U+9FA5, the character in the row before U+9FA6. Japanese kana lie outside
  // it, and a cut-off sequence matches nothing.
  const std::vector<Case> cases = {
      {"中国餐厅", true, true}, {"abc", false, true},       {"123 !?", false, false},
      {"", false, false},       {"x中", true, true},        {"ありがとう", false, false},
      {"龥", true, true},       {"\xE9\xBE\xA6", false, false},  // U+9FA6, just past the range
      {"\xE4\xB8", false, false},  // a cut-off sequence
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalizedUtil::ContainChinese(c.text), c.chinese) << c.text;
    EXPECT_EQ(LocalizedUtil::ContainChineseOrEnglish(c.text), c.chineseOrEnglish) << c.text;
  }
}

}  // namespace
}  // namespace foundation
