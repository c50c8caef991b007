// The value a value token or the reader holds, as one variant: bool, 32- or 64-bit
// integer, float, double or text; monostate stands for no value (a null text).
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace foundation {

using JBoxedValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

}  // namespace foundation
