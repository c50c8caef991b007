// The Java runtime of the desktop build: classes registered in this process (the desktop
// host's activity and native class), plus java.util.HashMap and java.lang.Double.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/platform/java/JavaRuntime.h"

namespace engine {

class InProcessJava : public JavaRuntime {
 public:
  InProcessJava();

  // Adds (or replaces) a class under its name.
  void Register(JavaClassRef javaClass);
  void Unregister(std::string_view name);

  JavaClassRef FindClass(std::string_view name) override;

 private:
  std::map<std::string, JavaClassRef, std::less<>> _classes;
};

}  // namespace engine
