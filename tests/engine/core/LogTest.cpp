/*
 * Checks the limits that keep logging bounded: quoted outside data is cut to a prefix, a line has
 * a maximum length, and a full log file is moved aside to one with .1 added to its name. The file
 * test writes real files in a scratch directory.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchDirectory.h"

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LogTest, QuoteCutsOutsideDataToAShortPrefix) {
  EXPECT_EQ(Log::Quote("zh"), "\"zh\"");
  // Newline, tab and delete each become a question mark, so quoted data cannot begin a line of its
  // own in the log.
  EXPECT_EQ(Log::Quote("a\nb\tc\x7f"), "\"a?b?c?\"");
  const std::string huge(50 * 1024 * 1024, 'x');
  EXPECT_EQ(Log::Quote(huge), "\"" + std::string(Log::kQuoteBytes, 'x') + "\"... (52428800 bytes)");
  // A cut never splits a character: 价 is three bytes.
  std::string chinese;
  for (int i = 0; i < 40; ++i) chinese += "\u4EF7";
  const std::string quoted = Log::Quote(chinese);
  // The text is 120 bytes long. 78 bytes are 26 whole characters, and a 27th would end at byte 81,
  // past the limit.
  EXPECT_EQ(quoted.substr(0, quoted.find("\"...") + 1), "\"" + chinese.substr(0, 78) + "\"");
}

TEST(LogTest, ALineIsNeverLongerThanTheCap) {
  LogCapture log;
  Log::Info("start ", std::string(Log::kMaxLineBytes * 3, 'y'));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_LT(log.Lines()[0].size(), Log::kMaxLineBytes + 64);
  // The note gives the length before the cut: 6 bytes of "start " and 3 * 4096 of filler make
  // 12294.
  EXPECT_TRUE(log.Contains("(line of 12294 bytes cut)"));
}

TEST(LogTest, TheLogFileIsCappedAndRotated) {
  test::ScratchDirectory dir;
  const std::filesystem::path file = dir / "bistro.log";
  Log::SetFile(file);
  const std::string line(1000, 'z');
  const int lines = static_cast<int>(Log::kMaxFileBytes / 1000) * 3;  // three files' worth
  for (int i = 0; i < lines; ++i) Log::Info(i, line);
  Log::Info("the last line");
  // Ends writing to the file before its size and contents are read.
  Log::SetFile({});
  std::filesystem::path older = file;
  older += ".1";
  ASSERT_TRUE(std::filesystem::exists(older));
  EXPECT_LE(std::filesystem::file_size(file), Log::kMaxFileBytes);
  EXPECT_LE(std::filesystem::file_size(older), Log::kMaxFileBytes);
  EXPECT_NE(ReadAll(file).find("the last line"), std::string::npos);
  // Reopening appends to the capped file rather than starting over or growing past it.
  Log::SetFile(file);
  for (int i = 0; i < lines / 3; ++i) Log::Info(i, line);
  Log::SetFile({});
  EXPECT_LE(std::filesystem::file_size(file), Log::kMaxFileBytes);
}

}  // namespace
}  // namespace engine
