/*
 * Checks the path from a JSON table in the language folder, through the shared dictionary, to a
 * looked-up and formatted text. Load must come before a lookup, and a lookup that finds nothing
 * logs the key and returns it, so callers still get something to show. Tables add up until UnLoad
 * empties the dictionary.
 */
#include "foundation/localization/LocalizedDict.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/json/JInvalidTypeException.h"
#include "foundation/json/JsonException.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedUtil.h"
#include "support/TempAssets.h"

namespace foundation {
namespace {

class LocalizedDictTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dictionary is one shared object, so texts loaded by other tests in the same process are
    // dropped first.
    LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::en);
  }
  void TearDown() override {
    LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::unkonwn);
  }
  testsupport::TempAssets assets;
};

TEST_F(LocalizedDictTest, LooksTextsUpWithLineBreaksAndArguments) {
  assets.Write("en/T.json", R"({"lines":"Line$$$Next","x":"x{0}","pair":"{1}-{0}","empty":""})");
  LocalizedDict::Ins().Load("T");
  engine::LogCapture log;
  // The marker $$$ in a table stands for a line break and comes back as CR LF.
  EXPECT_EQ(LocalizedUtil::ToLocalized("lines"), "Line\r\nNext");
  EXPECT_EQ(LocalizedUtil::ToLocalized("x", 3), "x3");
  EXPECT_EQ(LocalizedUtil::T("x"), "x{0}");  // no arguments: not formatted
  EXPECT_EQ(LocalizedUtil::T("pair", "a", 2.5), "2.5-a");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

  EXPECT_EQ(LocalizedUtil::ToLocalized("nowhere"), "nowhere");
  EXPECT_TRUE(log.Contains("没有找到相应的本地化字符串:nowhere"));
  // An entry with empty text is treated like a missing one, so a table can't use it to show
  // nothing.
  EXPECT_EQ(LocalizedUtil::ToLocalized("empty"), "empty");
  EXPECT_TRUE(log.Contains("没有找到相应的本地化字符串:empty"));
}

TEST_F(LocalizedDictTest, ArgumentsTakeTheDecimalMarkOfTheLanguage) {
  assets.Write("en/T.json", R"({"amount":"{0} coins"})");
  LocalizedDict::Ins().Load("T");
  // The language changes after loading: the English text stays in the dictionary, but the decimal
  // mark follows the language at lookup, giving 1,5.
  Localization::SetLanguage(LanguageEnum::de);
  EXPECT_EQ(LocalizedUtil::ToLocalized("amount", 1.5), "1,5 coins");
}

TEST_F(LocalizedDictTest, TablesAccumulateAndTheLaterWins) {
  assets.Write("en/A.json", R"({"a":"first","shared":"from A"})");
  assets.Write("en/B.json", R"({"b":"second","shared":"from B"})");
  LocalizedDict::Ins().Load("A");
  engine::LogCapture log;
  LocalizedDict::Ins().Load("B");
  EXPECT_TRUE(log.Contains("发现重复的keyshared,将替换该key对应的值"));
  EXPECT_EQ(LocalizedUtil::T("a"), "first");
  EXPECT_EQ(LocalizedUtil::T("b"), "second");
  // Loading order matters, because a repeated key is logged and then takes the later text.
  EXPECT_EQ(LocalizedUtil::T("shared"), "from B");
  LocalizedDict::Ins().UnLoad();
  EXPECT_TRUE(LocalizedDict::Ins().Dict().empty());
}

TEST_F(LocalizedDictTest, AMissingTableIsLoggedAndLookupsFallBackToKeys) {
  engine::LogCapture log;
  LocalizedDict::Ins().Load("Nowhere");
  EXPECT_TRUE(log.Contains("没有找到当前语言对应的资源Nowhere"));
  EXPECT_EQ(LocalizedUtil::T("ok"), "ok");
}

TEST_F(LocalizedDictTest, AMalformedTableThrowsAndAddsNothing) {
  assets.Write("en/Broken.json", R"({"a":"x",)");
  // The valid entry "a" comes before the number, so the empty dictionary at the end shows that a
  // table is taken whole or not at all.
  assets.Write("en/Number.json", R"({"a":"x","b":5})");
  EXPECT_THROW(LocalizedDict::Ins().Load("Broken"), JsonException);
  EXPECT_THROW(LocalizedDict::Ins().Load("Number"), JInvalidTypeException);
  EXPECT_TRUE(LocalizedDict::Ins().Dict().empty());
}

}  // namespace
}  // namespace foundation
