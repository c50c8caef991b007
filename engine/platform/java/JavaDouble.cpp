/*
 * Boxes a double as a Java object and gets it back out. Make takes a double as it is and sends a
 * string through ParseDecimal, turning its empty result into an exception. From and Call read the
 * number back, the first for C++ code holding a value, the second for calls by method name.
 */
#include "engine/platform/java/JavaDouble.h"

#include <charconv>
#include <memory>

#include "engine/platform/java/JavaException.h"
#include "engine/platform/java/JavaMethods.h"

namespace engine {

std::optional<double> JavaDouble::ParseDecimal(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
  // std::from_chars does not accept a leading plus, so one is dropped: "+1.5" parses as 1.5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must use up the whole text, so "1.5x", which stops at the x, gives nothing; so does
  // a number too large for a double.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

JavaObjectRef JavaDouble::Make(const JavaArgs& args) {
  JavaMethods::ExpectCount(args, 1, "new Double");
  // Any kind other than Double must be a String: an Int is not widened but makes AsString throw.
  if (args[0].kind() == JavaValue::Kind::Double) return std::make_shared<JavaDouble>(args[0].AsDouble());
  const std::string& text = args[0].AsString();
  const std::optional<double> value = ParseDecimal(text);
  if (!value) throw JavaException("NumberFormatException: For input string: \"" + text + "\"");
  return std::make_shared<JavaDouble>(*value);
}

std::optional<double> JavaDouble::From(const JavaValue& value) {
  if (value.kind() != JavaValue::Kind::Object) return std::nullopt;
  const auto* boxed = dynamic_cast<const JavaDouble*>(value.AsObject().get());
  if (!boxed) return std::nullopt;
  return boxed->value();
}

JavaValue JavaDouble::Call(std::string_view method, const JavaArgs& args) {
  JavaMethods::ExpectCount(args, 0, method);
  if (method == "doubleValue") return JavaValue::Double(_value);
  if (method == "toString") return JavaValue::String(std::to_string(_value));
  throw JavaException("no method '" + std::string(method) + "' on " + kClassName);
}

}  // namespace engine
