// java.lang.Double as this process keeps it: a boxed double, made from a double or from
// its decimal text (as Java's Double(String), which refuses text that is not a number).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/java/JavaObject.h"

namespace engine {

class JavaDouble : public JavaObject {
 public:
  static constexpr const char* kClassName = "java.lang.Double";

  explicit JavaDouble(double value) : _value(value) {}
  // The constructor's arguments: one double or one string.
  static JavaObjectRef Make(const JavaArgs& args);
  // The number a decimal text holds, or nothing (surrounding blanks allowed, as in Java).
  static std::optional<double> ParseDecimal(std::string_view text);
  // The boxed number a value holds, or nothing when it holds something else.
  static std::optional<double> From(const JavaValue& value);

  double value() const { return _value; }

  std::string ClassName() const override { return kClassName; }
  // doubleValue() and toString().
  JavaValue Call(std::string_view method, const JavaArgs& args) override;

 private:
  double _value;
};

}  // namespace engine
