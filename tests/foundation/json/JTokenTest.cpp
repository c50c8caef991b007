/*
 * Covers what tokens of every kind share: reading values, converting to and from C++ types,
 * printing, equality, paths, copying and parsing. Strict accessors throw a message naming
 * operation, kind and member; Opt accessors fall back to a default; Get accessors return something
 * empty. Many tests run over tables in which each row holds a token and its expected results. The
 * last test checks that a token stays usable after its document is released.
 */
#include "foundation/json/JToken.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/json/Json.h"

using namespace foundation;

namespace {

// Runs the action and returns the error text, or an empty string if nothing was thrown. Index
// errors are caught here too; an exception of an unrelated type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const JsonException& error) {
    return error.what();
  }
  return "";
}

enum class Color { Red = 0, Green = 1, Blue = 2 };

}  // namespace

TEST(JTokenTest, MissingMemberIsANamedNone) {
  auto object = JObject::Parse(R"({"a":1})");
  // Looking up an absent name gives a token that remembers the name, so that a later strict read
  // can report which member was missing.
  auto missing = object["b"];
  EXPECT_TRUE(missing->IsNone());
  EXPECT_EQ(missing->Name(), "b");
  EXPECT_EQ(missing->OptInt(7), 7);
  EXPECT_EQ(ErrorOf([&] { missing->AsInt(); }), R"(Try to do AsInt() on None token! (name="b"))");
  EXPECT_EQ(object->Count(), 1);  // the JNone is not added
}

TEST(JTokenTest, OptAccessorsParseStringsAndKeepKindsApart) {
  // The fallbacks passed below are 0, false, -1 and "def", so those values in a row mostly mean
  // that the conversion was refused. Strings are parsed with outer blanks ignored, but "1.5" is no
  // integer. Numbers do not count as bools, nor bools as numbers. The long 0x100000005 keeps only
  // its low 32 bits as an int, giving 5, and -2.75 is cut towards zero to -2.
  const struct { JRef<JToken> token; std::int32_t optInt; bool optBool; double optDouble; std::string optString; } cases[] = {
      {JString::New("12"), 12, false, 12, "12"},
      {JString::New(" 12 "), 12, false, 12, " 12 "},
      {JString::New("1.5"), 0, false, 1.5, "1.5"},
      {JString::New(" TRUE "), 0, true, -1, " TRUE "},
      {JInt::New(1), 1, false, 1, "1"},
      {JLong::New(0x100000005LL), 5, false, 4294967301.0, "4294967301"},
      {JFloat::New(-2.75f), -2, false, -2.75, "-2.75"},
      {JDouble::New(100), 100, false, 100, "100"},
      {JBool::New(true), 0, true, -1, "True"},
      {JNull::New(), 0, false, -1, "def"},
      {JObject::New(), 0, false, -1, "def"},
  };
  for (const auto& c : cases) {
    const std::string label = c.token->ToString();
    EXPECT_EQ(c.token->OptInt(0), c.optInt) << label;
    EXPECT_EQ(c.token->OptBool(false), c.optBool) << label;
    EXPECT_EQ(c.token->OptDouble(-1), c.optDouble) << label;
    EXPECT_EQ(c.token->OptString("def"), c.optString) << label;
  }
  // Parsed fractions are held as float where the range allows, so widening to double shows the
  // float nearest to 0.95.
  EXPECT_EQ(JToken::Parse("0.95")->AsDouble(), 0.949999988079071);
  EXPECT_EQ(JDouble::New(1e300)->AsFloat(), std::numeric_limits<float>::infinity());
  // A double beyond the int range stops at the largest int, unlike the long above, which loses its
  // high bits.
  EXPECT_EQ(JDouble::New(1e300)->AsInt(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(JNone::New()->OptString(), "");
}

TEST(JTokenTest, StrictAccessorsNameTheOperationKindAndName) {
  auto object = JObject::Parse(R"({"s":"x","n":1,"list":[]})");
  EXPECT_EQ(ErrorOf([&] { object["s"]->AsInt(); }), R"(Try to do AsInt() on String token! (name="s"))");
  EXPECT_EQ(ErrorOf([&] { object["n"]->AsObject(); }), R"(Try to do AsObject() on Number token! (name="n"))");
  // The message also gives the type of the key, string or int, since both forms of access share
  // one name.
  EXPECT_EQ(ErrorOf([&] { object["n"]["x"]; }), R"(Try to do Get[string]() on Number token! (name="n"))");
  EXPECT_EQ(ErrorOf([&] { object["n"]->Set(0, 1); }), R"(Try to do Set[int]() on Number token! (name="n"))");
  // An array accepts a string key only if it reads as an index: "0" would pass that test, "x" does
  // not.
  EXPECT_EQ(ErrorOf([&] { object["list"]["x"]; }), R"(Try to do Get[string]() on Array token! (name="list"))");
  EXPECT_EQ(ErrorOf([&] { JNull::New()->Count(); }), R"(Try to do Count() on Null token! (name=""))");
  EXPECT_EQ(ErrorOf([&] { object["list"][0]; }), R"(Index 0 out of array range! (count=0,name="list"))");
  // The Get accessors answer a wrong kind with an empty result where the As accessors above throw.
  EXPECT_FALSE(object["s"]->GetInt());
  EXPECT_FALSE(object["n"]->GetArray());
}

TEST(JTokenTest, EnumsTravelAsIntegers) {
  auto object = JObject::Parse(R"({"c":2,"bad":"x","odd":7})");
  EXPECT_EQ(object["c"]->AsEnum<Color>(), Color::Blue);
  EXPECT_EQ(object["bad"]->OptEnum(Color::Green), Color::Green);
  // The number is not checked against the enumerators: 7 matches no Color, yet it is returned
  // instead of the default.
  EXPECT_EQ(static_cast<int>(object["odd"]->OptEnum(Color::Red)), 7);
}

TEST(JTokenTest, ValueTokensPrintTheirPlainText) {
  // The second column is the bare text from ToString, the third the JSON from ToFormatString. They
  // differ for bools, for strings, which gain quotes and escapes, and for whole doubles, which
  // gain ".0". A string without a value prints as nothing in one and as null in the other.
  const struct { JRef<JToken> token; const char* text; const char* json; } cases[] = {
      {JBool::New(false), "False", "false"},  {JString::New("a\"b"), "a\"b", R"("a\"b")"},
      {JDouble::New(3), "3", "3.0"},          {JFloat::New(0.1f), "0.1", "0.1"},
      {JNone::New(), "null", "null"},         {JNull::New(), "null", "null"},
      {JString::NewNull(), "", "null"},       {JLong::New(-5), "-5", "-5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.token->ToString(), c.text) << c.text;
    EXPECT_EQ(c.token->ToFormatString(), c.json) << c.text;
  }
}

TEST(JTokenTest, EqualityComparesValuesOfOneClassAndCollectionsByIdentity) {
  EXPECT_TRUE(JRef<JToken>(JInt::New(1)) == JRef<JToken>(JInt::New(1)));
  // Equal numbers of different classes are not equal tokens, so an int key would not find a long
  // one.
  EXPECT_FALSE(JRef<JToken>(JInt::New(1)) == JRef<JToken>(JLong::New(1)));
  EXPECT_TRUE(JRef<JToken>(JString::New("a")) == JRef<JToken>(JString::New("a")));
  // Names play no part in equality.
  EXPECT_TRUE(JRef<JToken>(JNone::New("x")) == JRef<JToken>(JNone::New("y")));
  EXPECT_FALSE(JRef<JToken>(JNull::New()) == JRef<JToken>(JNone::New()));
  EXPECT_FALSE(JRef<JToken>(JArray::New()) == JRef<JToken>(JArray::New()));
  auto array = JArray::New();
  EXPECT_TRUE(JRef<JToken>(array) == JRef<JToken>(array));
  EXPECT_FALSE(JRef<JToken>(JInt::New(0)) == nullptr);
  // The two zeros compare equal as floats although their bits differ, so hashing the raw bits
  // would break lookups in hashed containers.
  EXPECT_EQ(JFloat::New(0.0f)->GetHashCode(), JFloat::New(-0.0f)->GetHashCode());
  EXPECT_EQ(std::hash<JRef<JToken>>()(JString::New("k")), std::hash<JRef<JToken>>()(JString::New("k")));
}

TEST(JTokenTest, ConversionsAndCreateBuildTheMatchingTokens) {
  // Most rows convert implicitly from the C++ value to a token; the ones with Create take the
  // explicit route, including a boxed value that has to be unwrapped.
  const struct { JRef<JToken> token; JType type; const char* text; } cases[] = {
      {true, JType::Bool, "True"},
      {5, JType::Number, "5"},
      {std::int64_t{1} << 40, JType::Number, "1099511627776"},
      {2.5f, JType::Number, "2.5"},
      {0.125, JType::Number, "0.125"},
      {"text", JType::String, "text"},
      {std::string("s"), JType::String, "s"},
      {static_cast<const char*>(nullptr), JType::Null, "null"},
      {std::optional<int>(), JType::Null, "null"},
      {std::optional<double>(1.5), JType::Number, "1.5"},
      {JToken::Create(std::vector<int>{1, 2}), JType::Array, "[1,2]"},
      {JToken::Create(nullptr), JType::Null, "null"},
      {JToken::Create(JBoxedValue(std::int64_t{3})), JType::Number, "3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.token->Type(), c.type) << c.text;
    EXPECT_EQ(c.token->ToString(), c.text);
  }
  // The target type decides: in the table above the same null pointer becomes a Null token, while
  // as a JValue it becomes a string without a value.
  JRef<JValue> nullString = static_cast<const char*>(nullptr);
  EXPECT_TRUE(nullString->IsString());
  EXPECT_TRUE(static_cast<JString&>(*nullString).IsNullValue());
  EXPECT_EQ(static_cast<int>(*JToken::Parse("42")), 42);
  struct Opaque {};
  const std::string message = ErrorOf([] { JToken::Create(Opaque{}); });
  // How the name of a local type is spelled depends on the compiler, so only the start of the
  // message and its end are matched.
  EXPECT_EQ(message.rfind("Can not cast from ", 0), 0u) << message;
  EXPECT_NE(message.find("Opaque to JToken!"), std::string::npos) << message;
}

TEST(JTokenTest, GetWalksADottedPath) {
  auto root = JToken::Parse(R"({"a":{"b":[10,{"c":"deep"}]},"n":1})");
  EXPECT_EQ(root->Get("a.b.1.c")->AsString(), "deep");
  EXPECT_EQ(root->Get("a.b.0")->AsInt(), 10);
  // The walk ends at the first token that cannot have members and names its result after the part
  // it was about to look up. Here n is a number, so the name is x; below, missing gives a None, so
  // the name is y.
  auto stopped = root->Get("n.x.y");
  EXPECT_TRUE(stopped->IsNone());
  EXPECT_EQ(stopped->Name(), "x");
  EXPECT_EQ(root->Get("missing.y")->Name(), "y");
  // Called on a plain value, the path is not split at all and becomes the name as a whole.
  EXPECT_EQ(JInt::New(1)->Get("p.q")->Name(), "p.q");
}

TEST(JTokenTest, CopyIsDeepAndDropsTheRootName) {
  auto object = JObject::Parse(R"({"a":{"x":[1,"s",null]}})");
  auto member = object["a"];
  EXPECT_EQ(member->Name(), "a");
  auto copy = member->Copy();
  // The copy belongs to no object, so it starts without a name, while the members inside it keep
  // theirs.
  EXPECT_FALSE(copy->HasName());
  EXPECT_EQ(copy["x"]->Name(), "x");
  EXPECT_EQ(copy->ToString(), member->ToString());
  copy->AsObject()->Set("y", 1);
  EXPECT_FALSE(member->AsObject()->ContainsKey("y"));
  EXPECT_FALSE(JNone::New("n")->Copy()->HasName());
}

TEST(JTokenTest, ParseVariantsFallBackAsDocumented) {
  auto def = JRef<JToken>(JInt::New(9));
  EXPECT_FALSE(JToken::Parse(""));
  // Text without any token is not an error, so the default is not used and the result is an empty
  // reference; only malformed text brings the default in.
  EXPECT_FALSE(JToken::OptParse("", def));
  EXPECT_EQ(JToken::OptParse("{", def), def);
  // Without a given default, the object form falls back to a new empty object, both for no text
  // and for a value of another kind.
  EXPECT_EQ(JObject::OptParse("")->Count(), 0);
  EXPECT_EQ(JObject::OptParse("[1]")->Count(), 0);
  EXPECT_FALSE(JObject::OptParse("{", nullptr));
  // Well-formed text of the wrong kind gives an empty reference, while broken text, as in the last
  // line, throws.
  EXPECT_FALSE(JObject::Parse("[1]"));
  EXPECT_EQ(JArray::Parse("[1]")->Count(), 1);
  EXPECT_EQ(JArray::OptParse("{}")->Count(), 0);
  EXPECT_THROW(JObject::Parse("{"), JsonException);
}

TEST(JTokenTest, TokensOutliveTheDocumentTheyCameFrom) {
  JRef<JToken> kept;
  {
    // The root is released at the end of this block. Name and text must be owned or kept alive by
    // the token itself, or the checks below would read freed memory.
    auto root = JToken::Parse(R"({"list":[{"name":"a long name that needs more than a few bytes"}]})");
    kept = root["list"][0]["name"];
  }
  EXPECT_EQ(kept->AsString(), "a long name that needs more than a few bytes");
  EXPECT_EQ(kept->Name(), "name");
}
