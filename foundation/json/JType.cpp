/*
 * Maps a token kind to its name as a view of a string literal, so the result never dangles.
 */
#include "foundation/json/JType.h"

namespace foundation {

std::string_view JTypeName(JType type) {
  switch (type) {
    case JType::None: return "None";
    case JType::Null: return "Null";
    case JType::Bool: return "Bool";
    case JType::Number: return "Number";
    case JType::String: return "String";
    case JType::Object: return "Object";
    case JType::Array: return "Array";
  }
  // Reached only by a value outside the enumerators, such as 7 cast to JType.
  return "None";
}

}  // namespace foundation
