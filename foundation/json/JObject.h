// A JSON object: members under case-sensitive names, enumerated in insertion order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/json/IToJson.h"
#include "foundation/json/JCollection.h"

namespace foundation {

class JObject : public JCollection, public IToJson {
 public:
  static JRef<JObject> New();

  // The root of json when it is an object, else null (raises for malformed text).
  static JRef<JObject> Parse(std::string_view json);
  // The root object, or a new empty object when parsing failed or the root is another kind.
  static JRef<JObject> OptParse(std::string_view json);
  static JRef<JObject> OptParse(std::string_view json, JRef<JObject> def);

  // As Set(name, value): replaces a member in place or appends a new one.
  void Add(std::string_view name, JRef<JToken> value) { Set(name, std::move(value)); }
  bool Remove(std::string_view name);
  void Clear();
  bool ContainsKey(std::string_view name) const { return Find(name) >= 0; }
  std::vector<std::string> Keys() const;

  // For each member of other in order: objects merge into objects, arrays into arrays,
  // anything else replaces (or adds) the member by a deep copy. Returns this object.
  JRef<JObject> Merge(const JObject& other);

  JRef<JObject> ToJson() const override { return Self<JObject>(); }

 protected:
  JObject() : JCollection(Kind::Object, JType::Object) {}
  ~JObject() override;

 private:
  friend class JToken;
  friend class JCollection;
  friend class JsonTreeBuilder;
  friend class JsonWriter;

  struct Member {
    JRef<JToken> value;  // first: the collection's iterator reads it in place
    JText key;
  };
  // Objects up to this size are searched by scanning; larger ones keep a hash index.
  static constexpr std::uint32_t ScanLimit = 8;

  Member* Members() const { return Items<Member>(); }
  int Find(std::string_view name) const;
  JRef<JToken> Lookup(std::string_view name) const;
  // Stores value (not null) under name, replacing a member in place; nameInArena says
  // name lives in the arena of this object's document and needs no copy.
  void Store(std::string_view name, JRef<JToken> value, bool nameInArena = false);
  void Append(JText key, JRef<JToken> value);
  void RebuildIndex();
  // Makes room in the index for expected members, so a parsed object indexes once.
  void PrepareIndex(std::uint32_t expected);
  void IndexInsert(std::uint32_t position);

  std::uint32_t* _index = nullptr;  // slots holding position + 1, 0 when free
  std::uint32_t _indexMask = 0;
};

}  // namespace foundation
