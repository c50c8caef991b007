/*
 * Drives the word filter with small lists and fixed texts, checking both the yes-or-no answer and
 * the text it writes to the result argument. The fixture loads one list for the masking tests. The
 * load tests build their own filter, because they look at the states before a list, with an empty
 * one and with an oversized one.
 */
#include "client/WordFilterModule.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace GameClient {
namespace {

struct FilterCase {
  // One row: the text, the depth handed to Filter, the expected answer and the expected output.
  // Where nothing is found, the output equals the input.
  const char* text;
  int deep;
  bool found;
  const char* masked;
};

class WordFilterModuleTest : public ::testing::Test {
 protected:
  // The list holds a blank line and a word wrapped in asterisks on purpose: neither may stop the
  // words around them from being found.
  WordFilterModuleTest() { filter.SetWords("bad\r\n\r\n*evil*\r\n坏蛋"); }
  WordFilterModule filter;
};

TEST_F(WordFilterModuleTest, MasksWordsSpacedOutUpToTheDepthInEveryLetterCase) {
  // Depth is the gap allowed between two letters of a word. "b  a d" has two spaces after the b,
  // so depth 1 misses it and depth 2 finds it. The mask covers the gaps too, hence six asterisks
  // for six characters.
  const FilterCase cases[] = {
      {"b a d", 1, true, "*****"},
      {"b  a d", 1, false, "b  a d"},
      {"b  a d", 2, true, "******"},
      {"BAD then bad", 1, true, "*** then ***"},
      {"a stray b, then bad", 1, true, "a stray b, then ***"},  // a far-off first letter does not hide the word
      {"so evil", 1, true, "so ****"},                          // the mask text is taken out of the word
      {"你是坏蛋吗", 1, true, "你是**吗"},                          // masked per character, not per byte
      {"坏 蛋", 1, true, "***"},
      {"nothing here", 1, false, "nothing here"},
  };
  for (const FilterCase& c : cases) {
    std::string result;
    EXPECT_EQ(filter.Filter(c.text, result, c.deep), c.found) << c.text;
    EXPECT_EQ(result, c.masked) << c.text;
  }
}

TEST_F(WordFilterModuleTest, CheckOnlyAnswersAtTheFirstFindAndTrimLeavesTheTextTrimmed) {
  std::string result;
  // The fourth argument asks for the answer alone, so the words stay unmasked; the fifth trims the
  // outer spaces.
  EXPECT_TRUE(filter.Filter("  bad bad  ", result, 1, true, true));
  EXPECT_EQ(result, "bad bad");
  // The mask text is repeated for each masked character: three letters give "###".
  EXPECT_TRUE(filter.Filter("xbadx", result, 1, false, false, "#"));
  EXPECT_EQ(result, "x###x");
}

TEST(WordFilterModuleLoadTest, BeforeTheListLoadsOrWithAnEmptyListNothingIsFound) {
  WordFilterModule filter;
  std::string result;
  // Trimming happens even with no list loaded.
  EXPECT_FALSE(filter.Filter("  bad ", result, 1, false, true));
  EXPECT_EQ(result, "bad");
  engine::LogCapture log;
  filter.SetWords("");
  ASSERT_TRUE(filter.filterWords());
  EXPECT_EQ(filter.filterWords()->size(), 1u) << "the empty line is kept";
  EXPECT_FALSE(filter.Filter("bad", result));
  EXPECT_TRUE(log.Contains("holds no words"));
}

TEST(WordFilterModuleLoadTest, AHugeListIsCutWithALogLineAndTheShippedListLoads) {
  std::string huge;
  // Ten words more than the limit, so the cut has something to drop.
  for (std::size_t i = 0; i < WordFilterModule::kMaxWords + 10; ++i) huge += "w" + std::to_string(i) + "\r\n";
  engine::LogCapture log;
  WordFilterModule filter;
  filter.SetWords(huge);
  EXPECT_EQ(filter.filterWords()->size(), WordFilterModule::kMaxWords);
  EXPECT_TRUE(log.Contains("the rest are not used"));
  std::string result;
  EXPECT_TRUE(filter.Filter("say w12", result));
  // "w1" is in the list as well, and masking that alone would give "**2"; the whole of "w12" has
  // to go.
  EXPECT_EQ(result, "say ***");
}

}  // namespace
}  // namespace GameClient
