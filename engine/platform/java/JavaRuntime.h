// Where the host's Java classes come from: in this program, classes registered in process
// by the desktop host (InProcessJava); on a phone, a JNI runtime would answer instead.
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/java/JavaClass.h"

namespace engine {

class JavaRuntime {
 public:
  virtual ~JavaRuntime() = default;
  // The class of that name, or null when there is none.
  virtual JavaClassRef FindClass(std::string_view name) = 0;
};

}  // namespace engine
