/*
 * Checks how objects store, find, remove and merge members, and how tokens relate to the object
 * that holds them. Member order matters throughout: replacing a value keeps its place, new names
 * go to the end, and the printed text shows both. Later tests cover copying on merge, one token
 * held by two objects, and types that supply their own JSON form.
 */
#include "foundation/json/JObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/Json.h"

using namespace foundation;

TEST(JObjectTest, StoringSetsTheNameAndReplacesInPlace) {
  auto object = JObject::New();
  object->Set("a", 1);
  object->Set("b", "two");
  object->Set("c", nullptr);
  // The new value is of another numeric class, yet it takes over the first place instead of moving
  // behind c.
  object->Set("a", 3.5);
  EXPECT_EQ(object->ToString(), R"({"a":3.5,"b":"two","c":null})");
  EXPECT_EQ(object["a"]->Name(), "a");
  EXPECT_TRUE(object["c"]->IsNull());
  object->Set(3, true);  // the member "3"
  EXPECT_TRUE(object["3"]->AsBool());
  EXPECT_EQ(object[3], object["3"]);
}

TEST(JObjectTest, DuplicateNamesKeepTheFirstPlaceAndTheLastValue) {
  auto object = JObject::Parse(R"({"a":1,"b":2,"a":3})");
  EXPECT_EQ(object->ToString(), R"({"a":3,"b":2})");
}

TEST(JObjectTest, RemoveClearAndKeys) {
  auto object = JObject::Parse(R"({"a":1,"b":2,"c":3})");
  EXPECT_TRUE(object->Remove("b"));
  EXPECT_FALSE(object->Remove("b"));
  object->Add("d", 4);
  EXPECT_EQ(object->Keys(), (std::vector<std::string>{"a", "c", "d"}));
  std::vector<std::string> names;
  for (const auto& member : *object) names.emplace_back(member->Name());
  EXPECT_EQ(names, object->Keys());
  object->Clear();
  EXPECT_EQ(object->ToString(), "{}");
}

TEST(JObjectTest, LargeObjectsFindEveryMemberAfterChanges) {
  std::string text = "{";
  // Writes k0 to k299 with their own numbers as values; the k7 added after the loop is a
  // duplicate, so the count stays 300 and the last value, -7, counts.
  for (int i = 0; i < 300; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  text += ",\"k7\":-7}";
  auto object = JObject::Parse(text);
  EXPECT_EQ(object->Count(), 300);
  EXPECT_EQ(object["k7"]->AsInt(), -7);
  // Dropping the even names shifts the members that remain, so the loop below looks up every name,
  // present or removed, to prove that lookups still match.
  for (int i = 0; i < 300; i += 2) object->Remove("k" + std::to_string(i));
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(object->ContainsKey("k" + std::to_string(i)), i % 2 == 1) << i;
  }
  // k299 is odd and therefore still present: this replaces it, and the count stays at 150.
  object->Set("k299", "last");
  EXPECT_EQ(object["k299"]->AsString(), "last");
  EXPECT_EQ(object->Count(), 150);
}

TEST(JObjectTest, MergeLaysAPartialDocumentOverAFullOne) {
  auto full = JObject::Parse(R"({"a":{"x":1},"b":[1,2],"d":"keep"})");
  auto part = JObject::Parse(R"({"a":{"y":2},"b":[3],"c":true,"d":{"now":"object"}})");
  // Nested objects merge by name and arrays by position, so [3] over [1,2] gives [3,2]. A
  // differing kind replaces the old value where it stands, as with d, and the new name c goes
  // last.
  full->Merge(*part);
  EXPECT_EQ(full->ToString(), R"({"a":{"x":1,"y":2},"b":[3,2],"d":{"now":"object"},"c":true})");
  part->Set("c", false);
  EXPECT_TRUE(full["c"]->AsBool());  // merged members are copies
  // Here source and target are the same object, so the merge reads the members it is writing; the
  // content must come out unchanged.
  EXPECT_EQ(full->Merge(*full)->ToString(), full->ToString());
}

TEST(JObjectTest, SharedTokenKeepsItsPlaceUnderBothNames) {
  auto first = JObject::New();
  auto second = JObject::New();
  // A token holds a single name and the latest Set decides it. The first object must therefore
  // find and print the member by its own key, a, and not by the token's name.
  JRef<JToken> shared = JInt::New(5);
  first->Set("a", shared);
  second->Set("b", shared);
  EXPECT_EQ(shared->Name(), "b");
  EXPECT_EQ(first["a"]->AsInt(), 5);
  EXPECT_EQ(first->ToString(), R"({"a":5})");
}

TEST(JObjectTest, IsItsOwnJsonForm) {
  auto object = JObject::Parse(R"({"a":1})");
  // Compares addresses: an object hands out itself, not a copy.
  EXPECT_EQ(object->ToJson().get(), object.get());
  struct Record : IToJson {
    int level;
    explicit Record(int l) : level(l) {}
    JRef<JObject> ToJson() const override {
      auto json = JObject::New();
      json->Set("level", level);
      return json;
    }
  };
  const std::vector<Record> records = {Record(1), Record(2)};
  // From builds each element through the record's ToJson, which is all a type has to provide to be
  // listed.
  EXPECT_EQ(JArray::From(records)->ToString(), R"([{"level":1},{"level":2}])");
}
