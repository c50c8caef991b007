/*
 * Carries out the operations common to JSON tokens by switching on the stored kind and casting to
 * the concrete class, as nothing here is virtual. Number reads are layered: the Get forms convert
 * and come back empty on a wrong kind, the As forms turn that into an exception, and the Opt forms
 * into the caller's default, parsing string tokens first. New tokens pass through Detach with
 * their single count, and the last release ends in Destroy unless the token needs no destructor. A
 * kind added later needs a case in Destroy, Copy, Equals and GetHashCode, which have no default.
 */
#include "foundation/json/JToken.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JDouble.h"
#include "foundation/json/JFloat.h"
#include "foundation/json/JInt.h"
#include "foundation/json/JLong.h"
#include "foundation/json/JNone.h"
#include "foundation/json/JNull.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"
#include "foundation/json/JsonArena.h"
#include "foundation/json/JsonTreeBuilder.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NumberText.h"

namespace foundation {
namespace {

// Truncation toward zero that stays defined outside the target's range: NaN gives 0,
// values beyond the range give its nearest end.
template <typename Integer>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // As a double, the int64 maximum rounds up to 2^63, one past the range, so equality has to be
  // caught here too: 2^63 itself would overflow the cast.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// Avoids casting an out-of-range double, which is undefined. The largest float is 2^128 - 2^104,
// so adding 2^103 gives the midpoint to 2^128: smaller values become the largest float, the
// midpoint and above become infinity. NaN fails both range tests and stays NaN through the cast.
float Narrow(double value) {
  constexpr double max = std::numeric_limits<float>::max();
  if (value > max) {
    // Beyond the largest float: round as the hardware would, to it or to infinity.
    return value < max + std::ldexp(1.0, 103) ? std::numeric_limits<float>::max()
                                             : std::numeric_limits<float>::infinity();
  }
  // Negative values reuse the positive branch by symmetry; the recursion goes one level deep, as
  // -value is then above max.
  if (value < -max) return -Narrow(-value);
  return static_cast<float>(value);
}

}  // namespace

// ---- Lifetime and references

template <typename T>
void JToken::DestroyAs(const JToken* token, JsonArena* arena) {
  // The cast has to name the real class: ~JToken is neither virtual nor public, so deleting
  // through the base is not possible.
  const T* concrete = static_cast<const T*>(token);
  if (arena == nullptr) {
    delete concrete;
    return;
  }
  // Arena memory is not the token's to delete, so just the destructor runs, letting go of what the
  // token holds. The arena is released afterwards because the destructor still works on memory
  // belonging to it.
  concrete->~T();
  arena->Release();
}

// Runs once the count has dropped to zero. ReleaseToken bypasses it for arena numbers and literals
// whose name is not owned. Each case must pair a kind with its own class, and a kind without a
// case would leak its token.
void JToken::Destroy() const {
  // Read up front and passed along, since the member cannot be read once the destructor has run.
  JsonArena* arena = _arena;
  switch (_kind) {
    case Kind::None: DestroyAs<JNone>(this, arena); return;
    case Kind::Null: DestroyAs<JNull>(this, arena); return;
    case Kind::Bool: DestroyAs<JBool>(this, arena); return;
    case Kind::Int: DestroyAs<JInt>(this, arena); return;
    case Kind::Long: DestroyAs<JLong>(this, arena); return;
    case Kind::Float: DestroyAs<JFloat>(this, arena); return;
    case Kind::Double: DestroyAs<JDouble>(this, arena); return;
    case Kind::String: DestroyAs<JString>(this, arena); return;
    case Kind::Array: DestroyAs<JArray>(this, arena); return;
    case Kind::Object: DestroyAs<JObject>(this, arena); return;
  }
}

// Backs the == of JRef: two null references are equal, but a null reference differs from a JNull
// token.
bool detail::TokensEqual(const JToken* a, const JToken* b) {
  if (a == b) return true;
  if (a == nullptr || b == nullptr) return false;
  return a->Equals(*b);
}

// A null reference hashes like a JNull although the two compare unequal; that is merely a
// collision.
std::size_t detail::TokenHash(const JToken* token) { return token ? token->GetHashCode() : 0; }

// New returns a JRef holding the token's one count. Detach hands that count to the caller, and
// JRef's value constructor adopts it without adding another. With get() instead, the temporary
// JRef would free the token before the caller saw it.
JToken* detail::MakeToken(bool value) { return JBool::New(value).Detach(); }
JToken* detail::MakeToken(std::int32_t value) { return JInt::New(value).Detach(); }
JToken* detail::MakeToken(std::int64_t value) { return JLong::New(value).Detach(); }
JToken* detail::MakeToken(float value) { return JFloat::New(value).Detach(); }
JToken* detail::MakeToken(double value) { return JDouble::New(value).Detach(); }
JToken* detail::MakeToken(std::string_view value) { return JString::New(value).Detach(); }
JToken* detail::MakeNullToken() { return JNull::New().Detach(); }
JValue* detail::MakeValue(bool value) { return JBool::New(value).Detach(); }
JValue* detail::MakeValue(std::int32_t value) { return JInt::New(value).Detach(); }
JValue* detail::MakeValue(std::int64_t value) { return JLong::New(value).Detach(); }
JValue* detail::MakeValue(float value) { return JFloat::New(value).Detach(); }
JValue* detail::MakeValue(double value) { return JDouble::New(value).Detach(); }
JValue* detail::MakeValue(std::string_view value) { return JString::New(value).Detach(); }
// MakeScalar comes here for a null char pointer bound for a JValue; bound for a JToken, the same
// pointer takes MakeNullToken.
JValue* detail::MakeNullStringValue() { return JString::NewNull().Detach(); }

// Lets the Create template build arrays in the header, where JArray is only forward declared.
JRef<JToken> detail::NewArrayToken() { return JArray::New(); }

// The cast is unchecked, so array must really be a JArray; Create passes what NewArrayToken gave
// it.
void detail::AppendToArray(JToken& array, JRef<JToken> item) {
  static_cast<JArray&>(array).Add(std::move(item));
}

JRef<JToken> detail::BoxedToToken(const JBoxedValue& value) {
  return std::visit(
      [](const auto& held) -> JRef<JToken> {
        using Held = std::decay_t<decltype(held)>;
        // monostate has no conversion to a JRef, so this case is turned into a JNull by hand.
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return JNull::New();
        } else {
          return JRef<JToken>(held);
        }
      },
      value);
}

std::string detail::TypeNameOf(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free has to release it. If demangling
  // fails, the raw mangled name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

// ---- Parsing

JRef<JToken> JToken::Parse(std::string_view json) { return JsonTreeBuilder::Build(json); }

JRef<JToken> JToken::OptParse(std::string_view json, JRef<JToken> def) {
  try {
    return Parse(json);
  } catch (const std::exception&) {
    // Any std::exception leads here, so a failed allocation yields def just as malformed text
    // does.
    return def;
  }
}

// ---- Navigation

JRef<JToken> JToken::operator[](int index) const {
  switch (_kind) {
    case Kind::Array: return static_cast<const JArray*>(this)->At(index);
    case Kind::Object: return static_cast<const JObject*>(this)->Lookup(std::to_string(index));
    default: throw Unsupported("Get[int]");
  }
}

JRef<JToken> JToken::operator[](std::string_view name) const {
  switch (_kind) {
    case Kind::Object: return static_cast<const JObject*>(this)->Lookup(name);
    case Kind::Array:
      // Lets a path part such as "2" address an array element. A name that does not parse falls
      // through to the exception.
      if (const auto index = NumberText::ParseInt(name)) return static_cast<const JArray*>(this)->At(*index);
      [[fallthrough]];
    default: throw Unsupported("Get[string]");
  }
}

void JToken::Set(int index, JRef<JToken> value) {
  switch (_kind) {
    case Kind::Array: {
      auto* array = static_cast<JArray*>(this);
      // Has to come before the write, which indexes the element storage directly. Set replaces an
      // existing element and does not extend the array.
      array->CheckIndex(index);
      // Keeps elements non-null, which Copy relies on when it calls through each element without a
      // test.
      array->Elements()[index] = value ? std::move(value) : JRef<JToken>(JNull::New());
      return;
    }
    case Kind::Object: static_cast<JObject*>(this)->Set(std::to_string(index), std::move(value)); return;
    default: throw Unsupported("Set[int]");
  }
}

void JToken::Set(std::string_view name, JRef<JToken> value) {
  switch (_kind) {
    case Kind::Object: {
      static_cast<JObject*>(this)->Store(name, value ? std::move(value) : JRef<JToken>(JNull::New()));
      return;
    }
    case Kind::Array:
      if (const auto index = NumberText::ParseInt(name)) {
        // The int overload does the range check and the null replacement.
        Set(*index, std::move(value));
        return;
      }
      [[fallthrough]];
    default: throw Unsupported("Set[string]");
  }
}

// Feeds the parts to operator[] one by one. For {"a":{"b":1}}, "a.b" gives the 1, while "a.b.c"
// reaches the number with "c" left over and returns a JNone named "c". A missing member gives a
// JNone too, so a following part stops on it. On an array, a part that is no integer or is out of
// range raises instead.
JRef<JToken> JToken::Get(std::string_view path) const {
  // A root that cannot be entered is reported under the whole path, not just its first part.
  if (_kind != Kind::Array && _kind != Kind::Object) return JNone::New(path);
  // Adds a count to this token, so a JRef must already hold it; otherwise the release at the end
  // would destroy it.
  JRef<JToken> current = Self<JToken>();
  for (std::size_t start = 0;;) {
    const std::size_t dot = path.find('.', start);
    const std::string_view part = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
    if (current->_kind != Kind::Array && current->_kind != Kind::Object) return JNone::New(part);
    // The child has its own count before the assignment drops the parent's, so a parent held by
    // current alone may go away here.
    current = (*current)[part];
    if (dot == std::string_view::npos) return current;
    // After a trailing dot, start equals the path's length, which find and substr accept; the last
    // part is then empty.
    start = dot + 1;
  }
}

int JToken::Count() const {
  if (_kind != Kind::Array && _kind != Kind::Object) throw Unsupported("Count");
  // Arrays and objects share JCollection's _count, so one cast serves both.
  return static_cast<int>(static_cast<const JCollection*>(this)->_count);
}

// Rebuilds the tree from new tokens, recursing once per nesting level. A token's own name is not
// carried over; members get theirs from the key when stored in the new object.
JRef<JToken> JToken::Copy() const {
  switch (_kind) {
    case Kind::None: return JNone::New();
    case Kind::Null: return JNull::New();
    case Kind::Bool: return JBool::New(static_cast<const JBool*>(this)->value);
    case Kind::Int: return JInt::New(static_cast<const JInt*>(this)->value);
    case Kind::Long: return JLong::New(static_cast<const JLong*>(this)->value);
    case Kind::Float: return JFloat::New(static_cast<const JFloat*>(this)->value);
    case Kind::Double: return JDouble::New(static_cast<const JDouble*>(this)->value);
    case Kind::String: {
      const auto* string = static_cast<const JString*>(this);
      // Null is kept apart because value() reads as empty for it, and the copy would become "".
      // New also copies the characters, so the result does not borrow from a parsed document's
      // arena.
      return string->IsNullValue() ? JString::NewNull() : JString::New(string->value());
    }
    case Kind::Array: {
      const auto* source = static_cast<const JArray*>(this);
      JRef<JArray> copy = JArray::New();
      copy->Reserve<JRef<JToken>>(source->_count);
      for (const auto& element : *source) copy->Add(element->Copy());
      return copy;
    }
    case Kind::Object: {
      const auto* source = static_cast<const JObject*>(this);
      JRef<JObject> copy = JObject::New();
      copy->Reserve<JObject::Member>(source->_count);
      const JObject::Member* members = source->Members();
      for (std::uint32_t i = 0; i < source->_count; ++i) {
        copy->Set(members[i].key.View(), members[i].value->Copy());
      }
      return copy;
    }
  }
  return JNone::New();
}

// ---- Strict accessors

JBoxedValue JToken::AsValue() const {
  // A JString holding null passes here with a default-constructed box instead of raising.
  if (auto value = GetValue()) return std::move(*value);
  throw Unsupported("AsValue");
}

bool JToken::AsBool() const {
  // Nothing is converted: a number 1 or a string "true" raises.
  if (_kind == Kind::Bool) return static_cast<const JBool*>(this)->value;
  throw Unsupported("AsBool");
}

std::int32_t JToken::AsInt() const {
  // Takes the four number kinds with GetInt's conversions, so a double of 2.9 gives 2. Strings
  // raise; OptInt is the form that parses them.
  if (const auto value = GetInt()) return *value;
  throw Unsupported("AsInt");
}

std::int64_t JToken::AsLong() const {
  if (const auto value = GetLong()) return *value;
  throw Unsupported("AsLong");
}

float JToken::AsFloat() const {
  if (const auto value = GetFloat()) return *value;
  throw Unsupported("AsFloat");
}

double JToken::AsDouble() const {
  if (const auto value = GetDouble()) return *value;
  throw Unsupported("AsDouble");
}

std::string JToken::AsString() const {
  if (_kind == Kind::String) return std::string(static_cast<const JString*>(this)->value());
  throw Unsupported("AsString");
}

JRef<JCollection> JToken::AsCollection() const {
  if (auto collection = GetCollection()) return collection;
  throw Unsupported("AsCollection");
}

JRef<JArray> JToken::AsArray() const {
  if (_kind == Kind::Array) return Self<JArray>();
  throw Unsupported("AsArray");
}

JRef<JObject> JToken::AsObject() const {
  if (_kind == Kind::Object) return Self<JObject>();
  throw Unsupported("AsObject");
}

// ---- Get accessors

std::optional<JBoxedValue> JToken::GetValue() const {
  switch (_kind) {
    case Kind::Bool: return JBoxedValue(static_cast<const JBool*>(this)->value);
    case Kind::Int: return JBoxedValue(static_cast<const JInt*>(this)->value);
    case Kind::Long: return JBoxedValue(static_cast<const JLong*>(this)->value);
    case Kind::Float: return JBoxedValue(static_cast<const JFloat*>(this)->value);
    case Kind::Double: return JBoxedValue(static_cast<const JDouble*>(this)->value);
    case Kind::String: {
      const auto* string = static_cast<const JString*>(this);
      // The token does have a value, and it is null; nullopt is left for tokens that have no value
      // at all.
      if (string->IsNullValue()) return JBoxedValue();
      return JBoxedValue(std::string(string->value()));
    }
    default: return std::nullopt;
  }
}

std::optional<bool> JToken::GetBool() const {
  if (_kind == Kind::Bool) return static_cast<const JBool*>(this)->value;
  return std::nullopt;
}

std::optional<std::int32_t> JToken::GetInt() const {
  switch (_kind) {
    case Kind::Int: return static_cast<const JInt*>(this)->value;
    // Whole numbers wrap while reals clamp: the long 4294967297 (2^32 + 1) gives 1, the double
    // 4294967297.0 gives 2147483647.
    case Kind::Long: return static_cast<std::int32_t>(static_cast<const JLong*>(this)->value);  // low 32 bits
    case Kind::Float: return Truncate<std::int32_t>(static_cast<const JFloat*>(this)->value);
    case Kind::Double: return Truncate<std::int32_t>(static_cast<const JDouble*>(this)->value);
    default: return std::nullopt;
  }
}

std::optional<std::int64_t> JToken::GetLong() const {
  switch (_kind) {
    case Kind::Int: return static_cast<const JInt*>(this)->value;
    case Kind::Long: return static_cast<const JLong*>(this)->value;
    case Kind::Float: return Truncate<std::int64_t>(static_cast<const JFloat*>(this)->value);
    case Kind::Double: return Truncate<std::int64_t>(static_cast<const JDouble*>(this)->value);
    default: return std::nullopt;
  }
}

std::optional<float> JToken::GetFloat() const {
  switch (_kind) {
    case Kind::Int: return static_cast<float>(static_cast<const JInt*>(this)->value);
    // Rounds where a float's 24 significant bits are too few: 16777217 becomes 16777216.
    case Kind::Long: return static_cast<float>(static_cast<const JLong*>(this)->value);
    case Kind::Float: return static_cast<const JFloat*>(this)->value;
    // A plain cast would be undefined for a double such as 1e300; Narrow gives infinity.
    case Kind::Double: return Narrow(static_cast<const JDouble*>(this)->value);
    default: return std::nullopt;
  }
}

std::optional<double> JToken::GetDouble() const {
  switch (_kind) {
    case Kind::Int: return static_cast<double>(static_cast<const JInt*>(this)->value);
    // Exact up to 2^53 in magnitude; beyond that it may round, as 9007199254740993 does to
    // 9007199254740992.
    case Kind::Long: return static_cast<double>(static_cast<const JLong*>(this)->value);
    // Widening keeps the float's own value, so 0.1f reads as about 0.10000000149 and not as 0.1.
    case Kind::Float: return static_cast<double>(static_cast<const JFloat*>(this)->value);
    case Kind::Double: return static_cast<const JDouble*>(this)->value;
    default: return std::nullopt;
  }
}

std::optional<std::string> JToken::GetString() const {
  if (_kind != Kind::String) return std::nullopt;
  const auto* string = static_cast<const JString*>(this);
  // AsString gives "" for this same token, so the two forms differ on a null text.
  if (string->IsNullValue()) return std::nullopt;
  return std::string(string->value());
}

JRef<JCollection> JToken::GetCollection() const {
  if (_kind == Kind::Array || _kind == Kind::Object) return Self<JCollection>();
  return nullptr;
}

JRef<JArray> JToken::GetArray() const {
  if (_kind == Kind::Array) return Self<JArray>();
  return nullptr;
}

JRef<JObject> JToken::GetObject() const {
  if (_kind == Kind::Object) return Self<JObject>();
  return nullptr;
}

// ---- Opt accessors

JBoxedValue JToken::OptValue(JBoxedValue def) const {
  // A JString holding null counts as having a value, so def is not used for it.
  if (auto value = GetValue()) return std::move(*value);
  return def;
}

bool JToken::OptBool(bool def) const {
  if (_kind == Kind::Bool) return static_cast<const JBool*>(this)->value;
  // A null text is parsed as an empty one. Numbers, even 0 and 1, are not taken as booleans and
  // give def.
  if (_kind == Kind::String) return NumberText::ParseBool(static_cast<const JString*>(this)->value()).value_or(def);
  return def;
}

std::int32_t JToken::OptInt(std::int32_t def) const {
  // Strings are handled first because GetInt is empty for them and would lead straight to def.
  if (_kind == Kind::String) return NumberText::ParseInt(static_cast<const JString*>(this)->value()).value_or(def);
  return GetInt().value_or(def);
}

std::int64_t JToken::OptLong(std::int64_t def) const {
  if (_kind == Kind::String) return NumberText::ParseLong(static_cast<const JString*>(this)->value()).value_or(def);
  return GetLong().value_or(def);
}

float JToken::OptFloat(float def) const {
  if (_kind == Kind::String) return NumberText::ParseFloat(static_cast<const JString*>(this)->value()).value_or(def);
  return GetFloat().value_or(def);
}

double JToken::OptDouble(double def) const {
  if (_kind == Kind::String) return NumberText::ParseDouble(static_cast<const JString*>(this)->value()).value_or(def);
  return GetDouble().value_or(def);
}

std::string JToken::OptString(std::string_view def) const {
  switch (_kind) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Long:
    case Kind::Float:
    case Kind::Double:
    // A JString holding null gives "" here, not def, because ToString reads its text as empty.
    case Kind::String: return ToString();
    default: return std::string(def);
  }
}

std::string JToken::OptString() const { return OptString(std::string_view()); }

JRef<JCollection> JToken::OptCollection(JRef<JCollection> def) const {
  if (auto collection = GetCollection()) return collection;
  return def;
}

JRef<JCollection> JToken::OptCollection() const {
  if (auto collection = GetCollection()) return collection;
  // The new array is not attached to this token, so what is added to it does not reach the
  // document.
  return JArray::New();
}

JRef<JArray> JToken::OptArray(JRef<JArray> def) const {
  if (auto array = GetArray()) return array;
  return def;
}

JRef<JArray> JToken::OptArray() const {
  if (auto array = GetArray()) return array;
  return JArray::New();
}

JRef<JObject> JToken::OptObject(JRef<JObject> def) const {
  if (auto object = GetObject()) return object;
  return def;
}

JRef<JObject> JToken::OptObject() const {
  if (auto object = GetObject()) return object;
  return JObject::New();
}

// ---- Text

std::string JToken::ToString() const {
  switch (_kind) {
    case Kind::Bool: return NumberText::BoolToText(static_cast<const JBool*>(this)->value);
    case Kind::Int: return std::to_string(static_cast<const JInt*>(this)->value);
    case Kind::Long: return std::to_string(static_cast<const JLong*>(this)->value);
    case Kind::Float: return NumberText::FloatToText(static_cast<const JFloat*>(this)->value);
    case Kind::Double: return NumberText::DoubleToText(static_cast<const JDouble*>(this)->value);
    // The bare characters, so the result is not JSON; ToFormatString sends strings through the
    // writer as well.
    case Kind::String: return std::string(static_cast<const JString*>(this)->value());
    default: {
      std::string text;
      JsonWriter writer(text);
      writer.SetValidate(false);
      writer.WriteToken(*this);
      // The text is returned while the writer still exists, so anything it holds back must be
      // pushed out first.
      writer.Flush();
      return text;
    }
  }
}

std::string JToken::ToFormatString() const {
  std::string text;
  JsonWriter writer(text);
  writer.SetValidate(false);
  writer.SetPrettyPrint(true);
  writer.WriteToken(*this);
  writer.Flush();
  return text;
}

void JToken::Write(JsonWriter& writer) const { writer.WriteToken(*this); }

// ---- Equality

bool JToken::Equals(const JToken& other) const {
  if (this == &other) return true;
  // The kind decides, not the JType: a JInt 1 and a JLong 1 are unequal. Names play no part.
  if (_kind != other._kind) return false;
  switch (_kind) {
    case Kind::None:
    case Kind::Null: return true;
    case Kind::Bool: return static_cast<const JBool*>(this)->value == static_cast<const JBool&>(other).value;
    case Kind::Int: return static_cast<const JInt*>(this)->value == static_cast<const JInt&>(other).value;
    case Kind::Long: return static_cast<const JLong*>(this)->value == static_cast<const JLong&>(other).value;
    case Kind::Float: {
      const float a = static_cast<const JFloat*>(this)->value;
      const float b = static_cast<const JFloat&>(other).value;
      // Unlike ==, NaN matches NaN here, so a token holding it can be found again as a key.
      // GetHashCode follows the same rule.
      return a == b || (std::isnan(a) && std::isnan(b));
    }
    case Kind::Double: {
      const double a = static_cast<const JDouble*>(this)->value;
      const double b = static_cast<const JDouble&>(other).value;
      return a == b || (std::isnan(a) && std::isnan(b));
    }
    case Kind::String: {
      const auto* a = static_cast<const JString*>(this);
      const auto& b = static_cast<const JString&>(other);
      // value() is empty for a null text, so without the first test a null JString would equal an
      // empty one.
      return a->IsNullValue() == b.IsNullValue() && a->value() == b.value();
    }
    case Kind::Array:
    // The address test at the top caught the same collection, so two distinct ones are unequal
    // even with equal contents.
    case Kind::Object: return false;
  }
  return false;
}

std::size_t JToken::GetHashCode() const {
  // Equal values hash alike: 0.0 and -0.0, and every NaN.
  auto realHash = [](double value) -> std::size_t {
    if (value == 0) return 0;
    if (std::isnan(value)) return 1;
    return std::hash<double>()(value);
  };
  switch (_kind) {
    case Kind::None:
    case Kind::Null: return 0;
    case Kind::Bool: return std::hash<bool>()(static_cast<const JBool*>(this)->value);
    case Kind::Int: return std::hash<std::int32_t>()(static_cast<const JInt*>(this)->value);
    case Kind::Long: return std::hash<std::int64_t>()(static_cast<const JLong*>(this)->value);
    case Kind::Float: return realHash(static_cast<const JFloat*>(this)->value);
    case Kind::Double: return realHash(static_cast<const JDouble*>(this)->value);
    // A null text hashes like an empty one, though Equals keeps them apart. SetValue changes the
    // hash, so a string token must not be altered while it is a key in a hash table.
    case Kind::String: return std::hash<std::string_view>()(static_cast<const JString*>(this)->value());
    case Kind::Array:
    // The address agrees with Equals, which compares collections by identity, and stays the same
    // while their contents change.
    case Kind::Object: return std::hash<const void*>()(this);
  }
  return 0;
}

std::ostream& operator<<(std::ostream& out, const JToken& token) { return out << token.ToString(); }

std::ostream& operator<<(std::ostream& out, const JRef<JToken>& token) {
  // A null reference must be caught before the dereference; it prints just as a JNull token does.
  return token ? out << *token : out << "null";
}

}  // namespace foundation
