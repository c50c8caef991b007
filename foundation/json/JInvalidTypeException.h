// An operation that the token's kind does not support, or a value the tree cannot hold.
#pragma once

#include <string>
#include <string_view>

#include "foundation/json/JType.h"
#include "foundation/json/JsonException.h"

namespace foundation {

class JInvalidTypeException : public JsonException {
 public:
  explicit JInvalidTypeException(const std::string& message) : JsonException(message) {}

  // "Try to do {operation}() on {type} token! (name="{name}")"
  static JInvalidTypeException Unsupported(std::string_view operation, JType type, std::string_view name);
  // "Can not cast from {from} to {to}!"
  static JInvalidTypeException CannotCast(std::string_view from, std::string_view to);
};

}  // namespace foundation
