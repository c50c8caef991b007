/*
 * Builds typed Java values and reads them back strictly. Each factory fills one numbered slot of
 * the variant, and that slot's index is also the value's Kind, so no separate tag is stored. The
 * As methods all go through Get, which compares kinds before touching the storage and never
 * converts between them.
 */
#include "engine/platform/java/JavaValue.h"

#include <utility>

#include "engine/platform/java/JavaException.h"

namespace engine {

// The slot numbers in these factories must follow the order of both Kind and Storage; changing one
// order alone would make kind() report the wrong type.
JavaValue JavaValue::String(std::string value) { return JavaValue(Storage(std::in_place_index<1>, std::move(value))); }
JavaValue JavaValue::Int(std::int32_t value) { return JavaValue(Storage(std::in_place_index<2>, value)); }
JavaValue JavaValue::Long(std::int64_t value) { return JavaValue(Storage(std::in_place_index<3>, value)); }
JavaValue JavaValue::Boolean(bool value) { return JavaValue(Storage(std::in_place_index<4>, value)); }
JavaValue JavaValue::ByteArray(Bytes value) { return JavaValue(Storage(std::in_place_index<5>, std::move(value))); }
JavaValue JavaValue::Double(double value) { return JavaValue(Storage(std::in_place_index<6>, value)); }
JavaValue JavaValue::Object(JavaObjectRef value) {
  // Null becomes the Null kind, so callers that find kind Object on a value made here can use its
  // pointer without a null test.
  if (!value) return JavaValue();
  return JavaValue(Storage(std::in_place_index<7>, std::move(value)));
}

std::string_view JavaValue::KindName(Kind kind) {
  switch (kind) {
    case Kind::Null: return "null";
    case Kind::String: return "String";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Boolean: return "boolean";
    case Kind::Bytes: return "byte[]";
    case Kind::Double: return "double";
    case Kind::Object: return "Object";
  }
  // Reached only by a number outside the enumerators, since each of them returns above.
  return "?";
}

template <JavaValue::Kind K>
const auto& JavaValue::Get() const {
  // Reading an Int with AsLong throws "expected a Java long, got int" rather than widening it.
  if (kind() != K)
    throw JavaException("expected a Java " + std::string(KindName(K)) + ", got " + std::string(KindName(kind())));
  // The reference points into this value, so it must not outlive the value or a new assignment to
  // it.
  return std::get<static_cast<std::size_t>(K)>(_value);
}

const std::string& JavaValue::AsString() const { return Get<Kind::String>(); }
std::int32_t JavaValue::AsInt() const { return Get<Kind::Int>(); }
std::int64_t JavaValue::AsLong() const { return Get<Kind::Long>(); }
bool JavaValue::AsBoolean() const { return Get<Kind::Boolean>(); }
const JavaValue::Bytes& JavaValue::AsBytes() const { return Get<Kind::Bytes>(); }
double JavaValue::AsDouble() const { return Get<Kind::Double>(); }
const JavaObjectRef& JavaValue::AsObject() const { return Get<Kind::Object>(); }

std::string JavaValue::StringOrEmpty() const { return IsNull() ? std::string() : AsString(); }

}  // namespace engine
