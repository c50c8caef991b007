// The token of a missing object member: it remembers the name that was asked for, and
// every Opt accessor on it returns the caller's default.
#pragma once

#include <string_view>

#include "foundation/json/JToken.h"

namespace foundation {

class JNone : public JToken {
 public:
  static JRef<JNone> New() { return JRef<JNone>(new JNone()); }
  static JRef<JNone> New(std::string_view name) {
    auto* none = new JNone();
    none->SetName(name);
    return JRef<JNone>(none);
  }

 protected:
  JNone() : JToken(Kind::None, JType::None) {}
  friend class JsonTreeBuilder;
};

}  // namespace foundation
