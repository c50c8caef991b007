// A value token holding a 32-bit floating-point number.
#pragma once

#include <cstdint>

#include "foundation/json/JValue.h"

namespace foundation {

class JFloat : public JValue {
 public:
  static JRef<JFloat> New(float value) { return JRef<JFloat>(new JFloat(value)); }

  float value;

 protected:
  explicit JFloat(float held) : JValue(Kind::Float, JType::Number), value(held) {}
  friend class JsonTreeBuilder;
};

}  // namespace foundation
