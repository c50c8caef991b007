/*
 * Checks the list of text keys against itself and against the text tables that ship with the
 * program. The second test reads the real resource folder, so it can fail from a change in the
 * data alone: it loads both tables for each shipped language and compares keys in both directions.
 */
#include "foundation/localization/LString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"

namespace foundation {
namespace {

// The languages whose folders ship both text tables.
std::vector<LanguageEnum> ShippedLanguages() {
  std::vector<LanguageEnum> shipped;
  const std::filesystem::path root = engine::Resources::Root();
  for (const LanguageEnum language : kAllLanguages) {
    const std::filesystem::path folder = root / ToString(language);
    // A folder with just one of the two tables doesn't count as shipped, so its gaps are not
    // reported.
    if (std::filesystem::exists(folder / "OrvoText.json") && std::filesystem::exists(folder / "ScriptText.json"))
      shipped.push_back(language);
  }
  return shipped;
}

class LStringTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::unkonwn);
  }
};

TEST_F(LStringTest, HoldsEveryKeyOnceAsItsOwnName) {
  const std::vector<std::string_view>& keys = LString::All();
  EXPECT_EQ(keys.size(), 229u);  // 196, the account dialog's binding, about and legal texts, the ads' words and the plate game's hint
  // A set drops duplicates, so equal sizes mean that no key occurs twice.
  EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size());
  EXPECT_EQ(LString::res_thai_chef3_food4, "res_thai_chef3_food4");
  // The trailing underscore belongs to the key text too, since double alone is a C++ keyword and
  // can't name a member.
  EXPECT_EQ(LString::double_, "double_");
  EXPECT_EQ(LString::UI_OVPASSUI_DOCHECK, "UI_OVPASSUI_DOCHECK");
}

TEST_F(LStringTest, EveryShippedLanguageHasATextForEveryKey) {
  const std::vector<LanguageEnum> shipped = ShippedLanguages();
  // Without this check a wrong resource root would give an empty list, and the loop below would
  // pass without testing anything.
  ASSERT_GE(shipped.size(), 2u);  // en and zh at least
  const std::set<std::string_view> known(LString::All().begin(), LString::All().end());
  for (const LanguageEnum language : shipped) {
    // Tables accumulate, so texts left from the previous language would hide a key missing in this
    // one.
    LocalizedDict::Ins().UnLoad();
    Localization::Init(language);
    engine::LogCapture log;
    LString::Load_OrvoText();
    LString::Load_ScriptText();
    for (const std::string_view key : LString::All()) {
      const std::string text = LocalizedUtil::ToLocalized(key);
      // A failed lookup returns the key itself, so a text identical to its key also counts as
      // missing here.
      EXPECT_NE(text, key) << ToString(language) << ": " << key;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << ToString(language);
    for (const auto& [key, text] : LocalizedDict::Ins().Dict())
      EXPECT_TRUE(known.contains(key)) << ToString(language) << " has a key no code knows: " << key;
  }
}

}  // namespace
}  // namespace foundation
