// A value token holding a signed 32-bit integer.
#pragma once

#include <cstdint>

#include "foundation/json/JValue.h"

namespace foundation {

class JInt : public JValue {
 public:
  static JRef<JInt> New(std::int32_t value) { return JRef<JInt>(new JInt(value)); }

  std::int32_t value;

 protected:
  explicit JInt(std::int32_t held) : JValue(Kind::Int, JType::Number), value(held) {}
  friend class JsonTreeBuilder;
};

}  // namespace foundation
