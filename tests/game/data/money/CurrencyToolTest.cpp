/*
 * Checks how CurrencyTool turns an amount into a short label: scaled by a power of 1000, rounded,
 * given a suffix and, on request, freed of a zero decimal. A table of amounts covers rounding and
 * the ends of the range, a loop walks the suffix table, and two more tests cover a comma culture
 * and NaN. Labels follow the process-wide language, so it has to be set before an exact decimal is
 * compared.
 */
#include "game/data/money/CurrencyTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

#include "foundation/localization/Localization.h"

namespace game {
namespace {

struct FormatCase {
  double value;
  bool trimEnd;
  const char* text;
};

class CurrencyToolTest : public testing::TestWithParam<FormatCase> {
 protected:
  void SetUp() override { foundation::Localization::SetLanguage(foundation::LanguageEnum::en); }
};

TEST_P(CurrencyToolTest, FormatsWithTheLargestFittingSuffix) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(CurrencyTool::CurrencyFormat(c.value, "F1", c.trimEnd), c.text) << c.value;
}

// The suffix is chosen before rounding: 999.96 is below 1000, gets no suffix and then rounds to
// 1000, and 999950 is 999.95K and becomes 1000K. A half rounds up, as 7.25 to 7.3 shows. From
// 1000z on the zero decimal stays even with trimEnd.
INSTANTIATE_TEST_SUITE_P(Amounts, CurrencyToolTest,
                         testing::Values(FormatCase{0, true, "0"}, FormatCase{7.25, true, "7.3"},
                                         FormatCase{999, true, "999"}, FormatCase{1000, true, "1K"},
                                         FormatCase{1234, true, "1.2K"}, FormatCase{10000, true, "10K"},
                                         FormatCase{1234567, true, "1.2M"}, FormatCase{1e6, true, "1M"},
                                         FormatCase{5e12, true, "5T"}, FormatCase{2.5e16, true, "25a"},
                                         FormatCase{1e90, true, "1z"}, FormatCase{10000, false, "10.0K"},
                                         FormatCase{999, false, "999.0"}, FormatCase{-5, true, "-5"},
                                         FormatCase{999.96, true, "1000"}, FormatCase{999950, true, "1000K"},
                                         FormatCase{0.15, true, "0.2"}, FormatCase{1e93, true, "1000.0z"},
                                         // Past a million z a decimal exponent keeps the label short.
                                         FormatCase{9.9999e95, true, "999990.0z"}, FormatCase{1e96, true, "1.0E+6z"},
                                         FormatCase{1e308, true, "1.0E+218z"}));

// Every suffix of the table, each checked at the amount where it begins and just past it.
TEST(CurrencyToolSuffixTest, EverySuffixInItsPlace) {
  const char* expected[] = {"",  "K", "M", "B", "T", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
                            "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  // Stops here if the sizes differ, since the loop indexes both lists with the same i.
  ASSERT_EQ(CurrencyTool::units().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(CurrencyTool::units()[i], expected[i]) << i;
    // 1000 to the power i, so K starts at 1e3 and z, at index 30, at 1e90. Testing twice the start
    // keeps a tiny error of pow from landing in the suffix below.
    const double start = std::pow(1000.0, static_cast<double>(i));
    EXPECT_EQ(CurrencyTool::CurrencyFormat(start * 2, "F1", true), std::string("2") + expected[i]) << i;
    if (i > 0) {
      EXPECT_EQ(CurrencyTool::CurrencyFormat(start * 999, "F1", true), std::string("999") + expected[i]) << i;
    }
  }
}

TEST(CurrencyToolCultureTest, UsesTheCulturesDecimalMarkAndTrimsWithIt) {
  foundation::Localization::SetLanguage(foundation::LanguageEnum::fr);
  EXPECT_EQ(CurrencyTool::CurrencyFormat(1234, "F1", true), "1,2K");
  EXPECT_EQ(CurrencyTool::CurrencyFormat(12000, "F1", true), "12K");
  EXPECT_EQ(CurrencyTool::CurrencyFormat(12000, "F1", false), "12,0K");
  // No fixture restores the language here, so the test does it itself.
  foundation::Localization::SetLanguage(foundation::LanguageEnum::en);
}

TEST(CurrencyToolNanTest, NotANumberRunsThroughEverySuffix) {
  // Comparisons such as less-than are false for NaN, so none can settle on an earlier suffix. Only
  // the last character is checked.
  const std::string text = CurrencyTool::CurrencyFormat(std::numeric_limits<double>::quiet_NaN(), "F1", true);
  EXPECT_EQ(text.back(), 'z');
}

}  // namespace
}  // namespace game
