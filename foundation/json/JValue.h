// The base of the tokens that hold one value: bool, number or string.
#pragma once

#include "foundation/json/JToken.h"

namespace foundation {

class JValue : public JToken {
 public:
  // The held value as a variant (monostate for a JString holding null).
  JBoxedValue Value() const { return AsValue(); }

 protected:
  using JToken::JToken;
};

}  // namespace foundation
