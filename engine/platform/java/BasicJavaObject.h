// An instance that lives in this process: instance methods from a table.
#pragma once

#include <string>

#include "engine/platform/java/JavaMethods.h"
#include "engine/platform/java/JavaObject.h"

namespace engine {

class BasicJavaObject : public JavaObject {
 public:
  explicit BasicJavaObject(std::string className) : _className(std::move(className)) {}

  JavaMethods& methods() { return _methods; }

  std::string ClassName() const override { return _className; }
  JavaValue Call(std::string_view method, const JavaArgs& args) override {
    return _methods.Invoke(_className, method, args);
  }

 private:
  std::string _className;
  JavaMethods _methods;
};

}  // namespace engine
