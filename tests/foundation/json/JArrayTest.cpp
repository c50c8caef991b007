/*
 * Exercises arrays as lists, checks their range errors and merges them element by element. Most
 * expectations compare the printed JSON, so one string covers order, content and kind together.
 */
#include "foundation/json/JArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/Json.h"

using namespace foundation;

TEST(JArrayTest, ListOperations) {
  auto array = JArray::New(std::vector<int>{1, 2, 3});
  array->Add(nullptr);
  array->Insert(0, "first");
  EXPECT_EQ(array->ToString(), R"(["first",1,2,3,null])");
  // The search goes by value: a newly made 2 matches the element at index 2, behind "first" and 1.
  EXPECT_EQ(array->IndexOf(JInt::New(2)), 2);
  EXPECT_TRUE(array->Contains(JNull::New()));
  // Remove takes out the element equal to 1, while RemoveAt below takes out position 0, which is
  // "first".
  EXPECT_TRUE(array->Remove(JInt::New(1)));
  array->RemoveAt(0);
  EXPECT_EQ(array->ToString(), "[2,3,null]");
  EXPECT_EQ(array->First()->AsInt(), 2);
  EXPECT_TRUE(array->Last()->IsNull());
  array->Set(1, nullptr);
  array->Set("0", 7);  // a name that reads as an index
  EXPECT_EQ(array->ToString(), "[7,null,null]");
  // Three elements written from offset 1 fill slots 1 to 3 exactly.
  std::vector<JRef<JToken>> copy(4);
  array->CopyTo(copy, 1);
  EXPECT_EQ(copy[1]->AsInt(), 7);
  array->Clear();
  EXPECT_FALSE(array->First());
  EXPECT_FALSE(array->IsReadOnly());
  array->Add(1);
  EXPECT_FALSE(array[0]->HasName());
}

TEST(JArrayTest, IndexOutsideTheElementsFails) {
  auto object = JObject::Parse(R"({"seats":[1,2,3,4,5,6,7]})");
  auto seats = object["seats"];
  // With seven elements the last valid index is 6, so 7 is the nearest one that must fail.
  const struct { int index; } cases[] = {{7}, {-1}, {100}};
  for (const auto& c : cases) {
    try {
      seats[c.index];
      FAIL() << c.index;
    } catch (const JIndexOutOfRangeException& error) {
      EXPECT_EQ(std::string(error.what()),
                "Index " + std::to_string(c.index) + " out of array range! (count=7,name=\"seats\")");
    }
  }
  EXPECT_THROW(seats->Set(7, 1), JIndexOutOfRangeException);
  EXPECT_THROW(seats->AsArray()->Insert(9, 1), JIndexOutOfRangeException);
  EXPECT_THROW(seats->AsArray()->RemoveAt(7), JIndexOutOfRangeException);
}

TEST(JArrayTest, MergeWorksByPosition) {
  auto mine = JArray::Parse(R"([{"a":1},[1,2],3,4])");
  auto theirs = JArray::Parse(R"([{"b":2},[9],"x",4,5])");
  // Objects at the same position combine their members, [9] over [1,2] gives [9,2], other values
  // are replaced, and the surplus 5 is appended.
  mine->Merge(*theirs);
  EXPECT_EQ(mine->ToString(), R"([{"a":1,"b":2},[9,2],"x",4,5])");
}

TEST(JArrayTest, ParsedArraysGrowWhenChanged) {
  auto array = JArray::Parse("[1,2]");
  // Two parsed elements and 100 added ones make 102, so index 101 holds the last value, 99.
  for (int i = 0; i < 100; ++i) array->Add(i);
  EXPECT_EQ(array->Count(), 102);
  EXPECT_EQ(array[101]->AsInt(), 99);
}
