// An object of the host's Java layer (or one of ours that the host calls): instance
// methods called by name with Java values.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/java/JavaValue.h"

namespace engine {

class JavaObject {
 public:
  virtual ~JavaObject() = default;

  // The Java class (or, for a proxy, the interface) the object belongs to.
  virtual std::string ClassName() const = 0;
  // Calls an instance method; an unknown method or a host error throws JavaException.
  virtual JavaValue Call(std::string_view method, const JavaArgs& args) = 0;
};

}  // namespace engine
