/*
 * Both factories word the message and return the exception by value, so raising it is left to the
 * caller. The operation is passed without parentheses, since Unsupported appends them itself.
 */
#include "foundation/json/JInvalidTypeException.h"

namespace foundation {

JInvalidTypeException JInvalidTypeException::Unsupported(std::string_view operation, JType type,
                                                         std::string_view name) {
  std::string message = "Try to do ";
  message.append(operation).append("() on ").append(JTypeName(type)).append(" token! (name=\"");
  message.append(name).append("\")");
  return JInvalidTypeException(message);
}

JInvalidTypeException JInvalidTypeException::CannotCast(std::string_view from, std::string_view to) {
  std::string message = "Can not cast from ";
  message.append(from).append(" to ").append(to).append("!");
  return JInvalidTypeException(message);
}

}  // namespace foundation
