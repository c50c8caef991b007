// The JSON literal null.
#pragma once

#include "foundation/json/JToken.h"

namespace foundation {

class JNull : public JToken {
 public:
  static JRef<JNull> New() { return JRef<JNull>(new JNull()); }

 protected:
  JNull() : JToken(Kind::Null, JType::Null) {}
  friend class JsonTreeBuilder;
};

}  // namespace foundation
