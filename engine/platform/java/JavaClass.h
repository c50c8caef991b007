// A class of the host's Java layer, found by name: static methods called by name, and
// new instances made with constructor arguments.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/java/JavaObject.h"
#include "engine/platform/java/JavaValue.h"

namespace engine {

class JavaClass {
 public:
  virtual ~JavaClass() = default;

  virtual std::string Name() const = 0;
  // Calls a static method; an unknown method or a host error throws JavaException.
  virtual JavaValue CallStatic(std::string_view method, const JavaArgs& args) = 0;
  // A new instance; classes that cannot be made by the game throw JavaException.
  virtual JavaObjectRef New(const JavaArgs& args);
};

using JavaClassRef = std::shared_ptr<JavaClass>;

}  // namespace engine
