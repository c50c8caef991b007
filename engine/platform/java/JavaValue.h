// One value passed to or returned from the host's Java layer: null, a string, an int, a
// long, a boolean, a byte array, a double, or an object (a hash map, a boxed double, a
// host instance, a proxy of ours).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;
using JavaObjectRef = std::shared_ptr<JavaObject>;

class JavaValue {
 public:
  enum class Kind { Null, String, Int, Long, Boolean, Bytes, Double, Object };
  using Bytes = std::vector<std::uint8_t>;

  JavaValue() = default;  // null
  // Built only through the named factories, so an int never becomes a long by accident.
  static JavaValue String(std::string value);
  static JavaValue Int(std::int32_t value);
  static JavaValue Long(std::int64_t value);
  static JavaValue Boolean(bool value);
  static JavaValue ByteArray(Bytes value);
  static JavaValue Double(double value);
  // A null object reference is the null value.
  static JavaValue Object(JavaObjectRef value);

  Kind kind() const { return static_cast<Kind>(_value.index()); }
  bool IsNull() const { return kind() == Kind::Null; }
  static std::string_view KindName(Kind kind);

  // The held value; another kind throws JavaException naming both kinds.
  const std::string& AsString() const;
  std::int32_t AsInt() const;
  std::int64_t AsLong() const;
  bool AsBoolean() const;
  const Bytes& AsBytes() const;
  double AsDouble() const;
  const JavaObjectRef& AsObject() const;

  // The string, or empty for null; another kind throws (a Java method returning String).
  std::string StringOrEmpty() const;

 private:
  using Storage = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool, Bytes, double, JavaObjectRef>;
  explicit JavaValue(Storage value) : _value(std::move(value)) {}
  template <Kind K> const auto& Get() const;

  Storage _value;
};

using JavaArgs = std::vector<JavaValue>;

}  // namespace engine
