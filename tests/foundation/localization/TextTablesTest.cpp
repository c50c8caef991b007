// The shipped text tables of every language against the English ones: the same keys, the
// same placeholders, characters the game's fonts can draw, and a picture to look at.
//
// A key added to an English table fails the key test once for each language that has no
// text for it yet, naming the language, the table and the key.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PngFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Utf8.h"
#include "foundation/json/JObject.h"
#include "foundation/localization/LString.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedDict.h"
#include "foundation/localization/LocalizedUtil.h"

namespace foundation {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// English() fills its map from this list, so asking it for a table not named here makes at()
// throw.
constexpr std::string_view kTables[] = {LString::OrvoText, LString::ScriptText};

// Leaves out unkonwn, the value the fixtures fall back to between tests, so that no tables are
// looked for under it.
std::vector<LanguageEnum> GameLanguages() {
  std::vector<LanguageEnum> languages;
  for (const LanguageEnum language : kAllLanguages)
    if (language != LanguageEnum::unkonwn) languages.push_back(language);
  return languages;
}

// The table exactly as the language's folder ships it (no fallback to English), or nothing.
std::optional<Table> ReadTable(LanguageEnum language, std::string_view table) {
  const auto text = engine::Resources::Load(ToString(language) + "/" + std::string(table), engine::Resources::Type::Text);
  if (!text) return std::nullopt;
  const JRef<JObject> object = JObject::Parse(*text);
  Table entries;
  // emplace does not replace an entry, so if two members shared a name the first one would count.
  for (const JRef<JToken>& member : *object) entries.emplace(member->Name(), member->AsString());
  return entries;
}

// Reads the English tables on the first call and returns references into the same static map
// afterwards, which matters because the tests call it inside loops over keys. A table that cannot
// be read becomes an empty one here instead of an error; the key test asserts that none is empty.
const Table& English(std::string_view table) {
  static const std::map<std::string_view, Table> tables = [] {
    std::map<std::string_view, Table> read;
    for (const std::string_view name : kTables) read[name] = ReadTable(LanguageEnum::en, name).value_or(Table{});
    return read;
  }();
  return tables.at(table);
}

// The "{0}", "{1:F1}", ... of a text, in order; "{{" and "}}" are literal braces.
std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Doubled braces have to be tested before the single one, or the first half of "{{" would be
    // taken for the start of a placeholder. In "{{literal}}" both pairs are skipped and the word
    // between them passes as plain text. With a single character left, compare looks at that
    // character alone and does not match.
    if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
      ++i;
      continue;
    }
    if (text[i] != '{') continue;
    const std::size_t close = text.find('}', i);
    // The length covers both braces: in "x{0} y" the opening is at 1 and the closing at 3, which
    // gives 3 characters. If no closing brace follows, the rest of the text is taken, so a
    // placeholder cut short still shows up as a difference from the English one.
    found.emplace_back(text.substr(i, close == std::string_view::npos ? std::string_view::npos : close - i + 1));
    if (close == std::string_view::npos) break;
    // Goes on after the closing brace, so that in "{0}}}" the last two braces are read as a
    // literal pair.
    i = close;
  }
  return found;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

std::string Where(LanguageEnum language, std::string_view table) { return ToString(language) + "/" + std::string(table); }

// The width of 4 is a minimum, so U+0041 is padded while U+1F600 keeps its five digits. Even eight
// hex digits with the prefix and the final nul take 11 of the 16 bytes.
std::string CodePointName(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

std::string Utf8Of(char32_t c) {
  std::string out;
  engine::Utf8::Append(out, c);
  return out;
}

TEST(TextTablesTest, EveryLanguageShipsBothTablesWithExactlyTheEnglishKeys) {
  // An empty English table would make the search for untranslated keys pass without comparing
  // anything, so the test stops here in that case.
  for (const std::string_view name : kTables) ASSERT_FALSE(English(name).empty()) << "en/" << name;
  for (const LanguageEnum language : GameLanguages()) {
    for (const std::string_view name : kTables) {
      const std::optional<Table> table = ReadTable(language, name);
      // Has to be an ASSERT, because the optional is dereferenced right below.
      ASSERT_TRUE(table) << Where(language, name) << " is not shipped";
      // Both lists are collected in full before anything is reported, so one failure names all the
      // keys of a table at once.
      std::vector<std::string> untranslated, unknown;
      for (const auto& [key, text] : English(name))
        if (!table->contains(key)) untranslated.push_back(key);
      for (const auto& [key, text] : *table)
        if (!English(name).contains(key)) unknown.push_back(key);
      EXPECT_TRUE(untranslated.empty()) << Where(language, name) << " has no text for: " << Joined(untranslated);
      EXPECT_TRUE(unknown.empty()) << Where(language, name) << " has keys the English table lacks: " << Joined(unknown);
    }
  }
}

TEST(TextTablesTest, EveryTextKeepsTheEnglishPlaceholdersAndIsWrittenToBeDrawn) {
  for (const LanguageEnum language : GameLanguages()) {
    for (const std::string_view name : kTables) {
      // A table that is not shipped counts as empty here, since the key test already reports it.
      const Table table = ReadTable(language, name).value_or(Table{});
      for (const auto& [key, text] : table) {
        const std::string where = Where(language, name) + " " + key;
        EXPECT_FALSE(text.empty()) << where;
        // Line breaks are written "$$$" in the tables.
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << where;
        // The text layout places no combining accents, so accented letters must be precomposed.
        for (const char32_t c : engine::Utf8::Decode(text))
          EXPECT_FALSE(c >= 0x300 && c <= 0x36F) << where << " holds the combining mark " << CodePointName(c);
        // A key the English table lacks has nothing to be compared with and is the key test's
        // concern. The checks above still apply to its text.
        const auto english = English(name).find(key);
        if (english == English(name).end()) continue;
        // The lists are compared in order and with their formats, so a translation that puts "{1}"
        // before "{0}" where the English text has "{0}" first fails, as does one that turns
        // "{1:F1}" into "{1}".
        EXPECT_EQ(Placeholders(text), Placeholders(english->second)) << where << ": " << text;
      }
    }
  }
}

TEST(TextTablesTest, PlaceholdersAreFoundWithTheirFormatAndBracesAreNot) {
  EXPECT_EQ(Placeholders("x{0} y{1:F1} {{literal}} {0}"), (std::vector<std::string>{"{0}", "{1:F1}", "{0}"}));
  EXPECT_TRUE(Placeholders("no placeholder").empty());
  EXPECT_EQ(Placeholders("cut {0"), (std::vector<std::string>{"{0"}));
}

class TextTablesFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, but TearDown still runs.
    if (!cache.ready()) GTEST_SKIP() << "no fonts installed (scripts/setup.sh installs them)";
  }
  void TearDown() override {
    // The picture test loads tables into the shared dictionary and changes the shared language, so
    // both are reset here.
    LocalizedDict::Ins().UnLoad();
    Localization::SetLanguage(LanguageEnum::unkonwn);
  }
  // A large atlas: one language's whole character set fits without starting over.
  engine::GlyphCache cache{{}, {}, 2048};
};

TEST_F(TextTablesFontTest, TheGameFontsDrawEveryCharacterOfEveryLanguage) {
  std::vector<engine::PlacedGlyph> glyphs;
  for (const LanguageEnum language : GameLanguages()) {
    // The fonts are tried in an order that depends on the language, so it is set before any
    // character is laid out.
    cache.SetLanguage(ToString(language));
    // Using the character as the map key means each one is laid out once per weight, however many
    // texts contain it.
    std::map<char32_t, std::string> firstUse;  // character -> the key it is first met in
    for (const std::string_view name : kTables)
      for (const auto& [key, text] : ReadTable(language, name).value_or(Table{}))
        for (const char32_t c : engine::Utf8::Decode(text)) firstUse.emplace(c, key);
    std::vector<std::string> missing;
    for (const auto& [c, key] : firstUse) {
      for (const bool bold : {false, true}) {
        // The count is a running total over the life of the cache, so only its growth across this
        // one Layout call tells whether this character in this weight was missing.
        const std::size_t before = cache.missingCount();
        cache.Layout(Utf8Of(c), 24, bold, engine::TextAlignment::Left, glyphs);
        if (cache.missingCount() > before) {
          missing.push_back(CodePointName(c) + (bold ? " bold" : "") + " (" + key + ")");
        }
      }
    }
    EXPECT_TRUE(missing.empty()) << ToString(language) << ": no font has " << Joined(missing);
  }
}

// Each language's first restaurant, a tutorial text and an account message, each band drawn
// with that language's font order, stacked into text-tables.png in the working folder.
TEST_F(TextTablesFontTest, APictureOfEveryLanguageShowsEveryGlyph) {
  // At 40 pixels per unit a band of 1400 by 200 pixels shows 35 by 5 world units.
  constexpr int kWidth = 1400, kBand = 200;
  constexpr float kPixelsPerUnit = 40;
  const std::vector<LanguageEnum> languages = GameLanguages();
  engine::Image picture(kWidth, kBand * static_cast<int>(languages.size()), {255, 255, 255, 255});
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const LanguageEnum language = languages[i];
    // The previous language's tables are dropped first, and the new language is chosen before the
    // two loads, so that they read its texts.
    LocalizedDict::Ins().UnLoad();
    Localization::Init(language);
    LString::Load_OrvoText();
    LString::Load_ScriptText();
    cache.SetLanguage(ToString(language));

    // A new world for each band, so the lines of the previous language are not drawn again.
    engine::World world;
    auto& camera = world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    // The orthographic size is half the visible height: 200 / 40 / 2 = 2.5, so lines have to stay
    // between -2.5 and 2.5.
    camera.SetOrthographicSize(kBand / kPixelsPerUnit / 2);
    camera.SetBackgroundColor(i % 2 == 0 ? engine::Color{0.16f, 0.12f, 0.1f, 1} : engine::Color{0.22f, 0.16f, 0.12f, 1});
    // Half the width is 17.5 units, and the margin of 0.5 puts the left edge of the text at -17.
    const float left = -kWidth / kPixelsPerUnit / 2 + 0.5f;
    auto line = [&](std::string text, float x, float y, float size, bool bold) {
      engine::GameObject& object = world.CreateObject("line");
      object.transform().SetLocalPosition({x, y, 0});
      auto& renderer = object.AddComponent<engine::TextRenderer>(std::move(text), size);
      renderer.SetAlignment(engine::TextAlignment::Left);
      renderer.SetBold(bold);
      renderer.SetColor({1, 0.95f, 0.85f, 1});
    };
    line(ToString(language), left, 1.7f, 0.9f, true);
    line(LocalizedUtil::ToLocalized(LString::res_american), left + 3, 1.7f, 1.0f, true);
    line(LocalizedUtil::ToLocalized(LString::tutorial_1), left + 3, 0.2f, 0.75f, false);
    line(LocalizedUtil::ToLocalized(LString::UI_OVPASSUI_DOREGISTER_2), left + 3, -1.75f, 0.75f, false);
    // Draws with the fixture's cache, so glyphs missing in any band add to the count checked at
    // the end.
    const engine::Image band = engine::Screenshot::Capture(world, nullptr, &cache, kWidth, kBand);
    int lit = 0;
    // The text colour has a red of 1 and the backgrounds have at most 0.22, about 56 of 255, so a
    // red above 200 can only come from drawn letters.
    for (const engine::Rgba& pixel : band.pixels()) lit += pixel.r > 200 ? 1 : 0;
    EXPECT_GT(lit, 2000) << ToString(language) << " drew almost nothing";
    // Bands are stacked downwards in language order, band i starting at row 200 * i.
    picture.Blit(band, 0, kBand * static_cast<int>(i));
  }
  // The fixture and its cache are new for this test, so the total covers exactly the bands drawn
  // above.
  EXPECT_EQ(cache.missingCount(), 0u);
  EXPECT_TRUE(engine::PngFile::Write(picture, "text-tables.png"));
}

}  // namespace
}  // namespace foundation
