/*
 * Tests the reader both directly, by stepping through tokens with Read, and through JToken::Parse,
 * which builds whole values on top of it. Together the cases fix the accepted language: JSON plus
 * comments and single-quoted strings, which can be switched off. They also fix the class chosen
 * for each number, the exact error messages and the nesting limit. The last test compares float
 * reading with the standard library over many generated texts.
 */
#include "foundation/json/JsonReader.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/Json.h"

using namespace foundation;

namespace {

// Returns the message of the parse error, or an empty string if the text was accepted.
std::string ErrorOf(std::string_view text) {
  try {
    JToken::Parse(text);
  } catch (const JsonException& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST(JsonReaderTest, ReportsTokensAndValuesInOrder) {
  // The numbers are chosen to step through the classes: 2147483648 is one more than a 32-bit int
  // holds, and 1e40 is beyond the float range.
  JsonReader reader(R"({"a":[1,2147483648,1.5,1e40,"x",true,null]})");
  std::vector<JsonToken> tokens;
  std::vector<JBoxedValue> values;
  while (reader.Read()) {
    tokens.push_back(reader.Token());
    // Token and value describe the current position only, so both are saved before the next Read;
    // equal indexes in the two lists belong together.
    values.push_back(reader.Value());
  }
  const std::vector<JsonToken> expected = {
      JsonToken::ObjectStart, JsonToken::PropertyName, JsonToken::ArrayStart, JsonToken::Int,
      JsonToken::Long,        JsonToken::Float,        JsonToken::Double,     JsonToken::String,
      JsonToken::Boolean,     JsonToken::Null,         JsonToken::ArrayEnd,   JsonToken::ObjectEnd};
  EXPECT_EQ(tokens, expected);
  EXPECT_EQ(values[1], JBoxedValue(std::string("a")));
  EXPECT_EQ(values[4], JBoxedValue(std::int64_t{2147483648}));
  EXPECT_EQ(values[5], JBoxedValue(1.5f));
  EXPECT_TRUE(reader.EndOfJson());
  EXPECT_TRUE(reader.EndOfInput());
}

TEST(JsonReaderTest, ClassifiesNumbersByTheirText) {
  // A point or an exponent makes a number a fraction even if it is whole, such as 1e2. Fractions
  // are Float unless they exceed its largest value, about 3.4028e38, which lies between 3.4e38 and
  // 3.5e38. Too small a number stays Float, and one too large even for a double is still reported
  // as Double.
  const struct { const char* text; JsonToken token; } cases[] = {
      {"0", JsonToken::Int},          {"-2147483648", JsonToken::Int},
      {"2147483648", JsonToken::Long}, {"-9223372036854775808", JsonToken::Long},
      {"9223372036854775808", JsonToken::Float},  // beyond 64 bits: held as a fraction would be
      {"1.0", JsonToken::Float},      {"1e2", JsonToken::Float},   {"0.95", JsonToken::Float},
      {"3.4e38", JsonToken::Float},   {"3.5e38", JsonToken::Double}, {"1e-50", JsonToken::Float},
      {"1e400", JsonToken::Double},
  };
  for (const auto& c : cases) {
    JsonReader reader(c.text);
    ASSERT_TRUE(reader.Read()) << c.text;
    EXPECT_EQ(reader.Token(), c.token) << c.text;
  }
  JsonReader tiny("1e-50");
  tiny.Read();
  // Underflow gives zero, not an error.
  EXPECT_EQ(tiny.FloatValue(), 0.0f);
}

TEST(JsonReaderTest, ReadsStringsWithEveryEscapeAndBothQuotes) {
  // A surrogate pair such as D83D and DE00 joins into one character of four UTF-8 bytes. Each
  // malformed byte is replaced separately: a sequence cut after two bytes gives two U+FFFD, an
  // encoded surrogate three. The literal after \xFF is split because b is a hex digit and would
  // otherwise become part of the escape.
  const struct { const char* text; std::string value; } cases[] = {
      {R"("a\"b\\c\/d")", "a\"b\\c/d"},
      {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
      {R"('it\'s "quoted"')", "it's \"quoted\""},
      {R"("\u4EF7\u00e9")", "\xE4\xBB\xB7\xC3\xA9"},
      {R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
      {R"("\u0000")", std::string(1, '\0')},
      {"\"\xE4\xBB\xB7\"", "\xE4\xBB\xB7"},
      // Malformed UTF-8 (a stray byte, a cut sequence, an encoded surrogate) reads as U+FFFD.
      {"\"a\xFF" "b\"", "a\xEF\xBF\xBD" "b"},
      {"\"\xE4\xBB\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\"\xED\xA0\x80\\n\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\n"},
  };
  for (const auto& c : cases) {
    JsonReader reader(c.text);
    ASSERT_TRUE(reader.Read()) << c.text;
    EXPECT_EQ(reader.StringValue(), c.value) << c.text;
  }
}

TEST(JsonReaderTest, SkipsCommentsWhereverWhiteSpaceGoes) {
  // The comment after the colon ends at the line break, so the 'x' on the following line is still
  // read as the value.
  auto parsed = JToken::Parse("// head\n{ /* a */ 'a' /**/ : // x\n 'x' } // tail");
  EXPECT_EQ(parsed->ToString(), R"({"a":"x"})");
  // A leading UTF-8 byte order mark is skipped.
  EXPECT_EQ(JToken::Parse("\xEF\xBB\xBF[1]")->ToString(), "[1]");
}

TEST(JsonReaderTest, SettingsTurnTheExtensionsOff) {
  JsonReader noComments("/* c */ 1");
  // The setting is made before the first Read, which already has to pass the comment.
  noComments.SetAllowComments(false);
  EXPECT_THROW(noComments.Read(), JsonException);
  JsonReader noSingle("'a'");
  noSingle.SetAllowSingleQuotedStrings(false);
  EXPECT_THROW(noSingle.Read(), JsonException);
}

TEST(JsonReaderTest, TextWithoutTokenGivesNull) {
  // Even a comment left open counts as no content here; inside an unfinished array it is an error,
  // as the table of malformed texts shows.
  for (const char* text : {"", "   ", "\t\r\n", "// only a comment", "/* open comment"}) {
    EXPECT_FALSE(JToken::Parse(text)) << text;
  }
}

TEST(JsonReaderTest, ReadsOnlyTheFirstValueAndLooksOneTokenBeyond) {
  // One token after the value is read but not judged, so a stray bracket passes. Characters that
  // cannot begin a token fail even there, as with x and # below.
  EXPECT_EQ(JToken::Parse("[1] ]")->ToString(), "[1]");
  EXPECT_EQ(JToken::Parse("{} {\"a\":")->ToString(), "{}");
  // The 0 is a complete number, and the 1 is merely the token beyond it. Inside an array the same
  // text fails, because a comma or bracket is due there.
  EXPECT_EQ(JToken::Parse("01")->ToString(), "0");
  EXPECT_EQ(ErrorOf("{}x"), "Invalid character 'x' in input string");
  EXPECT_EQ(ErrorOf("1 #"), "Invalid character '#' in input string");
}

TEST(JsonReaderTest, MalformedTextFailsWithTheMessageOfItsFault) {
  // Misplaced punctuation is reported by its character code, 93 for a closing bracket, and other
  // tokens by kind. Input that ends too early has one message of its own, which separates "tru"
  // from "trux". Characters that fit nowhere are quoted: control characters as an escape,
  // multi-byte ones whole.
  const struct { const char* text; const char* message; } cases[] = {
      {"[1,]", "Invalid token '93' in input string"},
      {"{,}", "Invalid token '44' in input string"},
      {"{\"a\" 1}", "Invalid token 'Number' in input string"},
      {"{1:2}", "Invalid token 'Number' in input string"},
      {"[1 2]", "Invalid token 'Number' in input string"},
      {"[\"a\" \"b\"]", "Invalid token 'String' in input string"},
      {"{\"a\":1 \"b\":2}", "Invalid token 'String' in input string"},
      {"[true false]", "Invalid token 'False' in input string"},
      {"]", "Invalid token '93' in input string"},
      {"{\"a\"}", "Invalid token '125' in input string"},
      {"[01]", "Invalid token 'Number' in input string"},
      {"tru", "Input doesn't evaluate to proper JSON text"},
      {"[1,", "Input doesn't evaluate to proper JSON text"},
      {"{\"a\":", "Input doesn't evaluate to proper JSON text"},
      {"\"abc", "Input doesn't evaluate to proper JSON text"},
      {"[1 /* open", "Input doesn't evaluate to proper JSON text"},
      {"-", "Input doesn't evaluate to proper JSON text"},
      {"trux", "Invalid character 'x' in input string"},
      {"-a", "Invalid character 'a' in input string"},
      {"1.e5", "Invalid character 'e' in input string"},
      {"[1.5.3]", "Invalid character '.' in input string"},
      {"\"a\\x\"", "Invalid character 'x' in input string"},
      {"\"\\u12G4\"", "Invalid character 'G' in input string"},
      {"\"a\tb\"", "Invalid character '\\u0009' in input string"},
      {"[/]", "Invalid character '/' in input string"},
      {"[+1]", "Invalid character '+' in input string"},
      {"\xE4\xBB\xB7", "Invalid character '\xE4\xBB\xB7' in input string"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(JsonReaderTest, NestingDeeperThanTheLimitFails) {
  // Opens and closes exactly as many arrays as are allowed; the outermost holds a single element,
  // hence the count of 1.
  const std::string deepest = std::string(JsonReader::MaxDepth, '[') + std::string(JsonReader::MaxDepth, ']');
  EXPECT_EQ(JToken::Parse(deepest)->Count(), 1);
  // The closing brackets can be left out, as the error comes at the opening one that exceeds the
  // limit.
  const std::string tooDeep = std::string(JsonReader::MaxDepth + 1, '[');
  EXPECT_EQ(ErrorOf(tooDeep), "Input nests deeper than 512 levels");
  // An object needs a name first, so the second brace already fails and the depth limit is not
  // reached.
  EXPECT_EQ(ErrorOf(std::string(100000, '{')), "Invalid token '123' in input string");
}

TEST(JsonReaderTest, FractionsReadAsTheNearestFloat) {
  // Whatever way the reader takes to a float, it must be the correctly rounded one; the
  // texts vary in digit count, point position and exponent, and include float midpoints.
  std::uint64_t state = 88172645463325252ULL;
  // A xorshift generator with a fixed start produces the same texts on every run, so a failure can
  // be repeated. Its state must not be zero, as it would then stay zero.
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  // Hand-picked edges: 16777217 lies midway between two floats and rounds to the even one,
  // 16777216, while 16777219 rounds up to 16777220. The small values sit around the least normal
  // float and the least subnormal one.
  std::vector<std::string> texts = {"16777217.0", "16777219.0", "0.500000029802322387695312", "3.4028235e38",
                                    "1.17549435e-38", "1.4e-45", "7.0064923e-46", "9.999999e-39"};
  for (int i = 0; i < 40000; ++i) {
    std::string digits = std::to_string(next());
    digits = digits.substr(0, 1 + next() % digits.size());
    // The point may fall anywhere, including both ends, where a 0 fills the empty side because the
    // reader wants digits on each. From 123, point 0 gives 0.123 and point 3 gives 123.0.
    const std::size_t point = next() % (digits.size() + 1);
    std::string text = (next() % 2 ? "-" : "") + (point == 0 ? "0" : digits.substr(0, point)) + "." +
                       (point == digits.size() ? "0" : digits.substr(point));
    // The exponent runs from -45 to 34, which reaches both ends of the float range.
    if (next() % 2) text += "e" + std::to_string(static_cast<int>(next() % 80) - 45);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    float expected = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
    if (error != std::errc()) continue;  // beyond float range: classified elsewhere
    JsonReader reader(text);
    ASSERT_TRUE(reader.Read());
    ASSERT_EQ(reader.Token(), JsonToken::Float) << text;
    // Comparing bits instead of values also tells -0.0 from 0.0 and allows no rounding difference
    // at all.
    ASSERT_EQ(std::bit_cast<std::uint32_t>(reader.FloatValue()), std::bit_cast<std::uint32_t>(expected)) << text;
  }
}
