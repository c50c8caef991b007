// A table of methods by name, for the classes and objects that live in this process (the
// built-in Java classes and the desktop host): each method takes the call's values.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/java/JavaValue.h"

namespace engine {

class JavaMethods {
 public:
  using Method = std::function<JavaValue(const JavaArgs& args)>;

  // Adds (or replaces) a method.
  void Define(std::string name, Method method);
  bool Has(std::string_view name) const;
  // Runs the method; an unknown one throws JavaException naming it and its owner.
  JavaValue Invoke(std::string_view owner, std::string_view name, const JavaArgs& args) const;

  // Throws JavaException unless the call has exactly `count` values.
  static void ExpectCount(const JavaArgs& args, std::size_t count, std::string_view method);

 private:
  std::map<std::string, Method, std::less<>> _methods;
};

}  // namespace engine
