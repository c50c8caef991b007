// A JSON array: an ordered list of child tokens.
#pragma once

#include <span>
#include <string_view>

#include "foundation/json/IToJson.h"
#include "foundation/json/JCollection.h"

namespace foundation {

class JArray : public JCollection {
 public:
  static JRef<JArray> New();
  // A new array holding JToken::Create of each element of list.
  template <typename Range>
  static JRef<JArray> New(const Range& list) {
    JRef<JArray> array = New();
    array->AddRange(list);
    return array;
  }
  // A new array holding ToJson() of each element (objects, references or pointers to
  // IToJson items).
  template <typename Range>
  static JRef<JArray> From(const Range& list);

  // The root of json when it is an array, else null (raises for malformed text).
  static JRef<JArray> Parse(std::string_view json);
  // The root array, or a new empty array when parsing failed or the root is another kind.
  static JRef<JArray> OptParse(std::string_view json);
  static JRef<JArray> OptParse(std::string_view json, JRef<JArray> def);

  // A null item is stored as a new JNull; neither sets the item's Name.
  void Add(JRef<JToken> item);
  void Insert(int index, JRef<JToken> item);  // 0 <= index <= Count
  template <typename Range>
  void AddRange(const Range& list) {
    for (const auto& element : list) Add(JToken::Create(element));
  }
  // The first element Equals to item is removed.
  bool Remove(const JRef<JToken>& item);
  void RemoveAt(int index);
  void Clear();
  int IndexOf(const JRef<JToken>& item) const;
  bool Contains(const JRef<JToken>& item) const { return IndexOf(item) >= 0; }
  void CopyTo(std::span<JRef<JToken>> array, int start) const;
  // Null when the array is empty.
  JRef<JToken> First() const;
  JRef<JToken> Last() const;
  bool IsReadOnly() const { return false; }

  // Lays other over this array by position (see JObject::Merge); returns this array.
  JRef<JArray> Merge(const JArray& other);

 protected:
  JArray() : JCollection(Kind::Array, JType::Array) {}
  ~JArray();

 private:
  friend class JToken;
  friend class JCollection;
  friend class JsonTreeBuilder;

  JRef<JToken>* Elements() const { return Items<JRef<JToken>>(); }
  const JRef<JToken>& At(int index) const;  // raises outside 0 ... Count-1
  void CheckIndex(long long index) const;
};

template <typename Range>
JRef<JArray> JArray::From(const Range& list) {
  JRef<JArray> array = New();
  for (const auto& element : list) {
    if constexpr (requires { element.ToJson(); }) {
      array->Add(element.ToJson());
    } else {
      array->Add(element->ToJson());
    }
  }
  return array;
}

}  // namespace foundation
