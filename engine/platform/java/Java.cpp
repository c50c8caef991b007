/*
 * Holds the process's one installed Java runtime and passes class lookups and object creation to
 * it, turning each empty result into a JavaException so that callers get a usable reference.
 */
#include "engine/platform/java/Java.h"

#include <string>
#include <utility>

#include "engine/platform/java/JavaException.h"

namespace engine {
namespace {

std::shared_ptr<JavaRuntime>& Current() {
  static std::shared_ptr<JavaRuntime> runtime;
  return runtime;
}

}  // namespace

JavaClassRef Java::FindClass(std::string_view name) {
  // No runtime and an unknown class end in the same exception.
  JavaClassRef found = Current() ? Current()->FindClass(name) : nullptr;
  if (!found) throw JavaException("Java class " + std::string(name) + " not found");
  return found;
}

JavaObjectRef Java::New(std::string_view className, const JavaArgs& args) {
  JavaObjectRef made = FindClass(className)->New(args);
  if (!made) throw JavaException("the class " + std::string(className) + " made no object");
  return made;
}

std::shared_ptr<JavaRuntime> Java::Install(std::shared_ptr<JavaRuntime> runtime) {
  // The previous runtime is returned so a caller can put it back later; installing null leaves
  // none.
  return std::exchange(Current(), std::move(runtime));
}

std::shared_ptr<JavaRuntime> Java::Installed() { return Current(); }

}  // namespace engine
