/*
 * Checks how the data directory is chosen from four sources in falling order of rank, and how its
 * command line option is read.
 */
#include "engine/platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(DataDirectoryTest, OptionThenVariableThenXdgThenHome) {
  struct Case { const char* option; const char* variable; const char* xdg; const char* home; const char* expected; };
  // An empty option or variable counts as not set, and a relative XDG path is passed over for the
  // home directory. The option and the variable are used as given, while the other two get a
  // "bistro" folder added.
  const Case cases[] = {
      {"/opt", "/env", "/xdg", "/home/u", "/opt"},
      {nullptr, "/env", "/xdg", "/home/u", "/env"},
      {"", "", "/xdg", "/home/u", "/xdg/bistro"},
      {nullptr, nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/bistro"},
      {nullptr, nullptr, nullptr, "/home/u", "/home/u/.local/share/bistro"},
      {nullptr, nullptr, nullptr, nullptr, "bistro-data"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DataDirectory::Resolve(c.option, c.variable, c.xdg, c.home), c.expected) << c.expected;
}

TEST(DataDirectoryTest, ReadsTheOptionInBothSpellings) {
  struct Case { std::vector<const char*> args; const char* expected; };
  const Case cases[] = {
      {{"bistro", "--data-dir", "/a"}, "/a"},
      {{"bistro", "--headless", "--data-dir=/b", "--fast"}, "/b"},
      {{"bistro", "--data-dir"}, nullptr},
      {{"bistro", "--data-dir="}, nullptr},
      {{"bistro", "--data-directory=/c"}, nullptr},
  };
  for (const Case& c : cases) {
    // The vector has no null pointer after its last argument, so the reader must stop at the
    // count, even when "--data-dir" comes last.
    const auto found = DataDirectory::FromCommandLine(static_cast<int>(c.args.size()), c.args.data());
    if (c.expected) EXPECT_EQ(found, std::filesystem::path(c.expected));
    else EXPECT_FALSE(found) << c.args.back();
  }
}

}  // namespace
}  // namespace engine
