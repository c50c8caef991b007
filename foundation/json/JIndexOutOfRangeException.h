// An array index outside 0 ... Count-1.
#pragma once

#include <string>
#include <string_view>

#include "foundation/json/JsonException.h"

namespace foundation {

class JIndexOutOfRangeException : public JsonException {
 public:
  // "Index {index} out of array range! (count={count},name="{name}")"
  JIndexOutOfRangeException(long long index, int count, std::string_view name);
};

}  // namespace foundation
