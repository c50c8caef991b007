// A node of the JSON document tree: typed accessors, navigation, copying, equality,
// parsing from text and printing to text. Tokens are shared by reference (JRef).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/json/JBoxedValue.h"
#include "foundation/json/JInvalidTypeException.h"
#include "foundation/json/JsonArena.h"
#include "foundation/json/JRef.h"
#include "foundation/json/JText.h"
#include "foundation/json/JType.h"

namespace foundation {

class JArray;
class JCollection;
class JObject;
class JsonArena;
class JsonWriter;

namespace detail {
std::string TypeNameOf(const std::type_info& type);
}

// Not polymorphic on purpose: the concrete class is known from the token's kind, and a
// token of a parsed document stays small.
class JToken {
 public:
  JToken(const JToken&) = delete;
  JToken& operator=(const JToken&) = delete;

  // ---- Parsing
  // The root token of json, or null when the text holds no token at all (empty, or only
  // white space and comments). Raises JsonException for malformed text.
  static JRef<JToken> Parse(std::string_view json);
  // Parse(json), or def when parsing raised; an empty text still gives null.
  static JRef<JToken> OptParse(std::string_view json, JRef<JToken> def);

  // ---- Building
  // null, a token (itself), a plain value or optional (as the implicit conversions), or any
  // other range (a JArray of Create applied to each element); anything else raises
  // JInvalidTypeException "Can not cast from {0} to JToken!".
  template <typename V>
  static JRef<JToken> Create(const V& value);

  // ---- Kind and name
  JType Type() const { return _type; }
  // The member name when the token is (or was last stored as) an object member.
  std::string_view Name() const { return _name.View(); }
  bool HasName() const { return _name.IsPresent(); }

  bool Is(JType type) const { return _type == type; }
  bool IsNone() const { return _type == JType::None; }
  bool IsNull() const { return _type == JType::Null; }
  bool IsValid() const { return _type != JType::None && _type != JType::Null; }
  bool IsValue() const { return _kind >= Kind::Bool && _kind <= Kind::String; }
  bool IsBool() const { return _type == JType::Bool; }
  bool IsNumber() const { return _type == JType::Number; }
  bool IsString() const { return _type == JType::String; }
  bool IsObject() const { return _type == JType::Object; }
  bool IsArray() const { return _type == JType::Array; }

  // ---- Navigation
  // JObject: the member (obj[3] is obj["3"]), or a new JNone carrying the name asked for.
  // JArray: the element (0 <= index < Count, else JIndexOutOfRangeException); a name
  // that reads as an integer is that index. Other tokens raise JInvalidTypeException.
  JRef<JToken> operator[](int index) const;
  JRef<JToken> operator[](std::string_view name) const;
  // The writing forms of the indexers; a null value is stored as a new JNull, and a
  // member's stored token takes the member name as its Name.
  void Set(int index, JRef<JToken> value);
  void Set(std::string_view name, JRef<JToken> value);
  // Walks the '.'-separated parts of path from this token; where the walk meets a token
  // that is not a collection, a new JNone named by the part at which it stopped.
  JRef<JToken> Get(std::string_view path) const;
  // Members or elements of a collection; raises on other tokens.
  int Count() const;
  // A deep copy; the copy of the root has no name.
  JRef<JToken> Copy() const;

  // ---- Strict accessors: a token of another kind raises JInvalidTypeException.
  JBoxedValue AsValue() const;
  bool AsBool() const;
  std::int32_t AsInt() const;
  std::int64_t AsLong() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;  // a JString holding null gives ""
  JRef<JCollection> AsCollection() const;
  JRef<JArray> AsArray() const;
  JRef<JObject> AsObject() const;
  template <typename E>
  E AsEnum() const {
    return static_cast<E>(AsInt());
  }

  // ---- Get accessors: empty (or null) where the As form would raise.
  std::optional<JBoxedValue> GetValue() const;
  std::optional<bool> GetBool() const;
  std::optional<std::int32_t> GetInt() const;
  std::optional<std::int64_t> GetLong() const;
  std::optional<float> GetFloat() const;
  std::optional<double> GetDouble() const;
  std::optional<std::string> GetString() const;  // empty for a JString holding null
  JRef<JCollection> GetCollection() const;
  JRef<JArray> GetArray() const;
  JRef<JObject> GetObject() const;

  // ---- Opt accessors: never raise; def where no value can be produced. On a string
  // token they parse the text; numbers give their decimal text to OptString.
  JBoxedValue OptValue(JBoxedValue def) const;
  bool OptBool(bool def) const;
  std::int32_t OptInt(std::int32_t def) const;
  std::int64_t OptLong(std::int64_t def) const;
  float OptFloat(float def) const;
  double OptDouble(double def) const;
  std::string OptString(std::string_view def) const;
  std::string OptString() const;  // "" as the default
  JRef<JCollection> OptCollection(JRef<JCollection> def) const;
  JRef<JCollection> OptCollection() const;  // a new empty JArray as the default
  JRef<JArray> OptArray(JRef<JArray> def) const;
  JRef<JArray> OptArray() const;  // a new empty JArray as the default
  JRef<JObject> OptObject(JRef<JObject> def) const;
  JRef<JObject> OptObject() const;  // a new empty JObject as the default
  template <typename E>
  E OptEnum(E def) const {
    return static_cast<E>(OptInt(static_cast<std::int32_t>(def)));
  }

  // ---- Explicit conversions through AsBool ... AsString.
  explicit operator bool() const { return AsBool(); }
  explicit operator std::int32_t() const { return AsInt(); }
  explicit operator std::int64_t() const { return AsLong(); }
  explicit operator float() const { return AsFloat(); }
  explicit operator double() const { return AsDouble(); }
  explicit operator std::string() const { return AsString(); }

  // ---- Text
  // Collections, JNone and JNull: compact JSON ("null" for the last two). Value tokens:
  // the plain text of the value (a string without quotes, "True"/"False", a number's digits).
  std::string ToString() const;
  // Indented JSON text of any token.
  std::string ToFormatString() const;
  // Appends the token to writer.
  void Write(JsonWriter& writer) const;

  // ---- Equality: values of the same class holding equal values; JNone equals every
  // JNone and JNull every JNull; collections only themselves.
  bool Equals(const JToken& other) const;
  std::size_t GetHashCode() const;

 protected:
  // The concrete class of a token; the accessors dispatch on it.
  enum class Kind : std::uint8_t { None, Null, Bool, Int, Long, Float, Double, String, Array, Object };

  JToken(Kind kind, JType type) : _kind(kind), _type(type) {}
  ~JToken() = default;  // tokens go away through Destroy, as their concrete class
  Kind GetKind() const { return _kind; }
  void SetName(std::string_view name) { _name.Assign(name); }
  JInvalidTypeException Unsupported(std::string_view operation) const {
    return JInvalidTypeException::Unsupported(operation, _type, Name());
  }
  // A reference to this token (tokens are only ever held by reference).
  template <typename T>
  JRef<T> Self() const {
    return JRef<T>(static_cast<T*>(const_cast<JToken*>(this)));
  }

 private:
  friend class JObject;
  friend class JsonTreeBuilder;
  friend class JsonWriter;
  friend void detail::RetainToken(const JToken*);
  friend void detail::ReleaseToken(const JToken*);

  void Destroy() const;
  template <typename T>
  static void DestroyAs(const JToken* token, JsonArena* arena);

  mutable std::uint32_t _refs = 0;
  Kind _kind;
  JType _type;
  JText _name;
  JsonArena* _arena = nullptr;  // the document memory this token lives in, if any
};

inline void detail::RetainToken(const JToken* token) { ++token->_refs; }
inline void detail::ReleaseToken(const JToken* token) {
  if (--token->_refs != 0) return;
  // Numbers and literals of a parsed document hold nothing outside its arena.
  if (token->_arena != nullptr && token->_kind <= JToken::Kind::Double && !token->_name.IsOwned()) {
    token->_arena->Release();
    return;
  }
  token->Destroy();
}

std::ostream& operator<<(std::ostream& out, const JToken& token);
std::ostream& operator<<(std::ostream& out, const JRef<JToken>& token);

namespace detail {
JRef<JToken> NewArrayToken();
void AppendToArray(JToken& array, JRef<JToken> item);
JRef<JToken> BoxedToToken(const JBoxedValue& value);

template <typename V>
struct IsJRef : std::false_type {};
template <typename T>
struct IsJRef<JRef<T>> : std::true_type {};
}  // namespace detail

template <typename V>
JRef<JToken> JToken::Create(const V& value) {
  if constexpr (std::is_null_pointer_v<V>) {
    return JRef<JToken>::Adopt(detail::MakeNullToken());
  } else if constexpr (detail::IsJRef<V>::value) {
    if (!value) return JRef<JToken>::Adopt(detail::MakeNullToken());
    return JRef<JToken>(value);
  } else if constexpr (std::is_same_v<V, JBoxedValue>) {
    return detail::BoxedToToken(value);
  } else if constexpr (JsonScalar<std::decay_t<V>>) {
    return JRef<JToken>(std::decay_t<V>(value));
  } else if constexpr (std::is_array_v<V> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<V>>, char>) {
    return JRef<JToken>(std::string_view(value));
  } else if constexpr (std::ranges::range<V>) {
    JRef<JToken> array = detail::NewArrayToken();
    for (const auto& element : value) detail::AppendToArray(*array, Create(element));
    return array;
  } else {
    throw JInvalidTypeException::CannotCast(detail::TypeNameOf(typeid(V)), "JToken");
  }
}

}  // namespace foundation
