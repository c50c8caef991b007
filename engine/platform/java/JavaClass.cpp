/*
 * Answers a request for a new instance: by default it throws, while a class given a constructor
 * function runs that and refuses otherwise.
 */
#include "engine/platform/java/JavaClass.h"

#include "engine/platform/java/BasicJavaClass.h"
#include "engine/platform/java/JavaException.h"

namespace engine {

JavaObjectRef JavaClass::New(const JavaArgs&) { throw JavaException("the class " + Name() + " cannot be made here"); }

JavaObjectRef BasicJavaClass::New(const JavaArgs& args) {
  if (!_constructor) return JavaClass::New(args);
  return _constructor(args);
}

}  // namespace engine
