// The game's way into the host's Java layer: classes found by name in the installed
// runtime, and objects made from them. Called on the frame loop's thread.
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/java/JavaClass.h"
#include "engine/platform/java/JavaRuntime.h"

namespace engine {

class Java {
 public:
  // The class, or JavaException "Java class NAME not found" (also when no runtime is installed).
  static JavaClassRef FindClass(std::string_view name);
  // A new object of the class made with these constructor values.
  static JavaObjectRef New(std::string_view className, const JavaArgs& args);

  // Makes runtime the one calls go to and returns the one before (null: none).
  static std::shared_ptr<JavaRuntime> Install(std::shared_ptr<JavaRuntime> runtime);
  static std::shared_ptr<JavaRuntime> Installed();
};

}  // namespace engine
