/*
 * Keeps a table of Java classes by name for lookups in this process. The constructor fills in the
 * hash map and the double through the same Register that later callers use, so these two can be
 * replaced or removed like the others.
 */
#include "engine/platform/java/InProcessJava.h"

#include <memory>

#include "engine/platform/java/BasicJavaClass.h"
#include "engine/platform/java/JavaDouble.h"
#include "engine/platform/java/JavaException.h"
#include "engine/platform/java/JavaHashMap.h"

namespace engine {

InProcessJava::InProcessJava() {
  // new HashMap(initialCapacity): the capacity is only a hint, as in Java.
  Register(std::make_shared<BasicJavaClass>(JavaHashMap::kClassName, [](const JavaArgs& args) -> JavaObjectRef {
    // No argument or one of 0 or more is accepted, and the number is then unused; -1 or a second
    // argument throws.
    if (args.size() > 1 || (args.size() == 1 && args[0].AsInt() < 0))
      throw JavaException("IllegalArgumentException: bad HashMap capacity");
    return std::make_shared<JavaHashMap>();
  }));
  Register(std::make_shared<BasicJavaClass>(JavaDouble::kClassName, &JavaDouble::Make));
}

void InProcessJava::Register(JavaClassRef javaClass) {
  if (!javaClass) return;
  // The name is read before the reference is moved into the table.
  std::string name = javaClass->Name();
  _classes[std::move(name)] = std::move(javaClass);
}

void InProcessJava::Unregister(std::string_view name) {
  const auto it = _classes.find(name);
  if (it != _classes.end()) _classes.erase(it);
}

JavaClassRef InProcessJava::FindClass(std::string_view name) {
  // The map's transparent comparison lets a string_view be looked up without building a string.
  const auto it = _classes.find(name);
  return it == _classes.end() ? nullptr : it->second;
}

}  // namespace engine
