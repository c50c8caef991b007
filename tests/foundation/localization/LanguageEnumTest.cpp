/*
 * Checks the conversion between languages and text, where the names double as resource folder
 * names and must keep their exact spelling.
 */
#include "foundation/localization/LanguageEnum.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace foundation {
namespace {

TEST(LanguageEnumTest, NamesAreTheFolderNames) {
  EXPECT_EQ(ToString(LanguageEnum::unkonwn), "unkonwn");
  EXPECT_EQ(ToString(LanguageEnum::zht), "zht");
  EXPECT_EQ(ToString(LanguageEnum::jp), "jp");
  // A value without a name prints as its number instead of failing.
  EXPECT_EQ(ToString(static_cast<LanguageEnum>(77)), "77");
  EXPECT_EQ(static_cast<int>(LanguageEnum::th), 40000);
}

// Input may be a name or a number, with white space around it. A number must belong to a declared
// language, so 12345 is refused even though ToString would print such a value. "unknown" is
// refused even without regard to case, because the declared name is unkonwn.
TEST(LanguageEnumTest, ParsesNamesAndValues) {
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<LanguageEnum> expected;
  };
  const std::vector<Case> cases = {
      {"en", false, LanguageEnum::en},        {"2000", false, LanguageEnum::en},
      {" zh\n", false, LanguageEnum::zh},     {"1001", false, LanguageEnum::zht},
      {"EN", false, std::nullopt},            {"EN", true, LanguageEnum::en},
      {"unkonwn", false, LanguageEnum::unkonwn}, {"0", false, LanguageEnum::unkonwn},
      {"unknown", true, std::nullopt},        {"12345", false, std::nullopt},
      {"2000x", false, std::nullopt},         {"", false, std::nullopt},
      {"english", true, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLanguageEnum(c.text, c.ignoreCase), c.expected) << c.text;
}

}  // namespace
}  // namespace foundation
