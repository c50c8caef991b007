// A value token holding a 64-bit floating-point number.
#pragma once

#include <cstdint>

#include "foundation/json/JValue.h"

namespace foundation {

class JDouble : public JValue {
 public:
  static JRef<JDouble> New(double value) { return JRef<JDouble>(new JDouble(value)); }

  double value;

 protected:
  explicit JDouble(double held) : JValue(Kind::Double, JType::Number), value(held) {}
  friend class JsonTreeBuilder;
};

}  // namespace foundation
