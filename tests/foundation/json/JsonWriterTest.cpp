/*
 * Checks the JSON text printed by tokens and by JsonWriter, and the errors the writer raises when
 * it is driven out of order. Most tests walk a table whose rows pair an input with the exact
 * expected text, so a change of format shows up as a changed row. Text is reached in two ways: a
 * token prints itself, or calls go to a writer that tracks nesting and gathers the output. The
 * closing test parses printed text again to show that both printed forms keep the content.
 */
#include "foundation/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "foundation/json/Json.h"

using namespace foundation;

// Doubles keep at most 15 significant digits, so 1.23456789012345678e17 ends in ...346E+17. A
// whole value gets ".0", which keeps it distinct from an integer. The exponent form starts at
// 1E+15 for doubles and below 0.0001, so 0.0001 stays plain while 0.00001 becomes 1E-05. JSON has
// no word for NaN or infinity, so both print as null.
TEST(JsonWriterTest, WritesNumbersInTheirShortestAgreedForm) {
  const struct { JRef<JToken> token; const char* json; } cases[] = {
      {JDouble::New(3), "3.0"},
      {JFloat::New(0.1f), "0.1"},
      {JDouble::New(1e15), "1E+15"},
      {JDouble::New(1.23456789012345678e17), "1.23456789012346E+17"},
      {JDouble::New(0.0001), "0.0001"},
      {JDouble::New(0.00001), "1E-05"},
      {JFloat::New(1.5e-7f), "1.5E-07"},
      {JDouble::New(1e20), "1E+20"},
      {JFloat::New(-0.0f), "-0.0"},
      {JInt::New(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
      {JLong::New(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
      {JDouble::New(std::nan("")), "null"},
      {JFloat::New(std::numeric_limits<float>::infinity()), "null"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.token->ToFormatString(), c.json) << c.json;
}

TEST(JsonWriterTest, EscapesEverythingOutsidePrintableAscii) {
  // The row with the zero byte passes an explicit length of 3, because a plain literal would end
  // at its first zero. The long row is 53 bytes, with characters to escape at offsets 20, 33 and
  // 52, so clean runs of different lengths lie between them.
  const struct { std::string text; std::string json; } cases[] = {
      {"\xE4\xBB\xB7", R"("\u4EF7")"},
      {"a\tb", R"("a\tb")"},
      {"q\"b\\s/", R"("q\"b\\s/")"},
      {"\b\f\n\r", R"("\b\f\n\r")"},
      {std::string("\0\x1F\x7F", 3), R"("\u0000\u001F\u007F")"},
      {"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
      {"\xC3\xA9", R"("\u00E9")"},
      {"\xFF", R"("\uFFFD")"},
      {"\xE4\xBB", R"("\uFFFD\uFFFD")"},
      {"\xED\xA0\x80", R"("\uD800")"},  // a lone surrogate read from an escape
      {"ab\"c", R"("ab\"c")"},                  // short texts are checked in overlapping pieces
      {"abcdefghij\n", R"("abcdefghij\n")"},
      {"\x7F" "bcdefg", R"("\u007Fbcdefg")"},
      {"abc\xC3\xA9", R"("abc\u00E9")"},
      {std::string(20, 'a') + "\"" + std::string(12, 'b') + "\xC3\xA9" + std::string(17, 'c') + "\x7F",
       "\"" + std::string(20, 'a') + "\\\"" + std::string(12, 'b') + "\\u00E9" + std::string(17, 'c') + "\\u007F\""},
  };
  for (const auto& c : cases) {
    std::string out;
    JsonWriter::AppendQuoted(out, c.text);
    EXPECT_EQ(out, c.json) << c.json;
  }
}

TEST(JsonWriterTest, IndentedFormPutsEachItemOnItsOwnLine) {
  auto tree = JToken::Parse(R"({"a":1,"b":[true,{}],"c":[]})");
  // An empty object or array still breaks the line between its brackets, as "c" shows.
  EXPECT_EQ(tree->ToFormatString(), "{\n\t\"a\": 1,\n\t\"b\": [\n\t\ttrue,\n\t\t{\n\t\t}\n\t],\n\t\"c\": [\n\t]\n}");
  JsonWriter writer;
  writer.SetPrettyPrint(true);
  // The indent value counts tabs per level, so one level at 2 gives two tabs.
  writer.SetIndentValue(2);
  JToken::Parse("[1]")->Write(writer);
  EXPECT_EQ(writer.ToString(), "[\n\t\t1\n]");
}

TEST(JsonWriterTest, ValidationRefusesIllFormedSequences) {
  using Step = std::function<void(JsonWriter&)>;
  // The message depends on the state as well as the call: closing an array that was never opened
  // is "Can't close an array here", but after a finished root the same call reports the complete
  // symbol.
  const struct { Step steps; const char* message; } cases[] = {
      {[](JsonWriter& w) { w.WriteArrayStart(); w.WriteArrayEnd(); w.Write(2); },
       "A complete JSON symbol has already been written"},
      // A scalar outside an array and not after a member name, at the root included.
      {[](JsonWriter& w) { w.Write(1); }, "Can't add a value here"},
      {[](JsonWriter& w) { w.Write("root"); }, "Can't add a value here"},
      {[](JsonWriter& w) { w.WriteNull(); }, "Can't add a value here"},
      {[](JsonWriter& w) { JToken::Parse("[2.5]")->AsArray()->First()->Write(w); }, "Can't add a value here"},
      {[](JsonWriter& w) { w.WriteArrayStart(); w.WriteArrayEnd(); w.WriteArrayEnd(); },
       "A complete JSON symbol has already been written"},
      {[](JsonWriter& w) { w.WriteArrayEnd(); }, "Can't close an array here"},
      {[](JsonWriter& w) { w.WriteObjectStart(); w.WriteArrayEnd(); }, "Can't close an array here"},
      {[](JsonWriter& w) { w.WriteArrayStart(); w.WriteObjectEnd(); }, "Can't close an object here"},
      {[](JsonWriter& w) { w.WriteObjectStart(); w.WritePropertyName("a"); w.WriteObjectEnd(); },
       "Can't close an object here"},
      {[](JsonWriter& w) { w.WriteObjectStart(); w.Write(1); }, "Expected a property"},
      {[](JsonWriter& w) { w.WriteObjectStart(); w.WriteArrayStart(); }, "Expected a property"},
      {[](JsonWriter& w) { w.WritePropertyName("a"); }, "Can't add a property here"},
      {[](JsonWriter& w) { w.WriteArrayStart(); w.WritePropertyName("a"); }, "Can't add a property here"},
      {[](JsonWriter& w) { w.WriteObjectStart(); w.WritePropertyName("a"); w.WritePropertyName("b"); },
       "Can't add a property here"},
  };
  for (const auto& c : cases) {
    // Each row needs a fresh writer, since an earlier sequence would leave its nesting behind.
    JsonWriter writer;
    try {
      c.steps(writer);
      // A sequence that raises nothing is recorded as a failure without ending the loop, so the
      // remaining rows still run.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const JsonException& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(JsonWriterTest, DrivenByHandAndReset) {
  // The sink is declared outside the writer's scope because it is read after the writer is
  // destroyed.
  std::ostringstream sink;
  {
    JsonWriter writer(sink);
    writer.WriteObjectStart();
    writer.WritePropertyName("n");
    // This is 2^64 - 1, beyond the signed 64-bit range; a signed conversion on the way would print
    // -1.
    writer.Write(std::uint64_t{18446744073709551615u});
    writer.WritePropertyName("s");
    // The cast picks the text overload, where a null pointer prints as null and not as an empty
    // string.
    writer.Write(static_cast<const char*>(nullptr));
    writer.WriteObjectEnd();
  }
  EXPECT_EQ(sink.str(), R"({"n":18446744073709551615,"s":null})");
  JsonWriter writer;
  writer.WriteArrayStart();
  writer.Write("root");
  // Reset has to drop the open array as well as the text. If the nesting survived, the next array
  // would be written inside the old one.
  writer.Reset();
  writer.WriteArrayStart();
  writer.Write(false);
  writer.WriteArrayEnd();
  EXPECT_EQ(writer.ToString(), "[false]");
  // A scalar token still prints itself, without a writer's validation.
  EXPECT_EQ(JToken::Parse("[2.5]")->AsArray()->First()->ToFormatString(), "2.5");
  JsonWriter loose;
  // Without validation two root scalars are accepted and run together with no separator, giving
  // "12".
  loose.SetValidate(false);
  loose.Write(1);
  loose.Write(2);
  EXPECT_EQ(loose.ToString(), "12");
}

TEST(JsonWriterTest, PrintedTreesReadBackToTheSameText) {
  const char* texts[] = {
      R"({"a":[1,-2,3.25,1E+20,"x\u0001y",true,false,null],"b":{"":{}},"c":[[],[[]]]})",
      R"(["\uD83D\uDE00","\uDBFF","\u4EF7",1.5E-07,2147483648,-9223372036854775808])",
  };
  for (const char* text : texts) {
    // The comparison is against the first printed form, not the source text, so only what the
    // printer itself produces has to be stable.
    const std::string once = JToken::Parse(text)->ToString();
    EXPECT_EQ(JToken::Parse(once)->ToString(), once);
    EXPECT_EQ(JToken::Parse(JToken::Parse(text)->ToFormatString())->ToString(), once);
  }
}
