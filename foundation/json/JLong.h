// A value token holding a signed 64-bit integer.
#pragma once

#include <cstdint>

#include "foundation/json/JValue.h"

namespace foundation {

class JLong : public JValue {
 public:
  static JRef<JLong> New(std::int64_t value) { return JRef<JLong>(new JLong(value)); }

  std::int64_t value;

 protected:
  explicit JLong(std::int64_t held) : JValue(Kind::Long, JType::Number), value(held) {}
  friend class JsonTreeBuilder;
};

}  // namespace foundation
