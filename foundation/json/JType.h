// The kind of a JSON token, with the stored values the tree reports.
#pragma once

#include <cstdint>
#include <string_view>

namespace foundation {

enum class JType : std::uint8_t { None = 0, Null = 1, Bool = 2, Number = 3, String = 4, Object = 5, Array = 6 };

// "None", "Null", "Bool", "Number", "String", "Object" or "Array".
std::string_view JTypeName(JType type);

}  // namespace foundation
