// A class that lives in this process: static methods from a table, and an optional
// constructor. The desktop host and the built-in Java classes are made of these.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/java/JavaClass.h"
#include "engine/platform/java/JavaMethods.h"

namespace engine {

class BasicJavaClass : public JavaClass {
 public:
  using Constructor = std::function<JavaObjectRef(const JavaArgs& args)>;

  explicit BasicJavaClass(std::string name, Constructor constructor = nullptr)
      : _name(std::move(name)), _constructor(std::move(constructor)) {}

  JavaMethods& statics() { return _statics; }

  std::string Name() const override { return _name; }
  JavaValue CallStatic(std::string_view method, const JavaArgs& args) override {
    return _statics.Invoke(_name, method, args);
  }
  JavaObjectRef New(const JavaArgs& args) override;

 private:
  std::string _name;
  Constructor _constructor;
  JavaMethods _statics;
};

}  // namespace engine
