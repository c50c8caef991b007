// An object of ours that implements a host-side Java interface whose name is known only
// at run time: the host calls its methods, Invoke answers them.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/java/JavaObject.h"

namespace engine {

class JavaProxy : public JavaObject {
 public:
  explicit JavaProxy(std::string interfaceName) : _interfaceName(std::move(interfaceName)) {}

  const std::string& interfaceName() const { return _interfaceName; }
  std::string ClassName() const final { return _interfaceName; }
  JavaValue Call(std::string_view method, const JavaArgs& args) final { return Invoke(method, args); }

 protected:
  // One method of the interface, called by the host (possibly on a thread of its own).
  virtual JavaValue Invoke(std::string_view method, const JavaArgs& args) = 0;

 private:
  std::string _interfaceName;
};

}  // namespace engine
