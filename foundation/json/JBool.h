// A value token holding true or false.
#pragma once

#include <cstdint>

#include "foundation/json/JValue.h"

namespace foundation {

class JBool : public JValue {
 public:
  static JRef<JBool> New(bool value) { return JRef<JBool>(new JBool(value)); }

  bool value;

 protected:
  explicit JBool(bool held) : JValue(Kind::Bool, JType::Bool), value(held) {}
  friend class JsonTreeBuilder;
};

}  // namespace foundation
