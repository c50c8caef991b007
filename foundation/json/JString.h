// A value token holding a text (null only when built from a null text as a JValue).
#pragma once

#include <string_view>

#include "foundation/json/JValue.h"

namespace foundation {

class JString : public JValue {
 public:
  static JRef<JString> New(std::string_view value) {
    auto* token = new JString();
    token->_value.Assign(value);
    return JRef<JString>(token);
  }
  // A JString holding null (written as null).
  static JRef<JString> NewNull() { return JRef<JString>(new JString()); }

  // The text; empty for a null one.
  std::string_view value() const { return _value.View(); }
  bool IsNullValue() const { return !_value.IsPresent(); }
  void SetValue(std::string_view value) { _value.Assign(value); }

 protected:
  JString() : JValue(Kind::String, JType::String) {}
  friend class JsonTreeBuilder;

 private:
  JText _value;
};

}  // namespace foundation
