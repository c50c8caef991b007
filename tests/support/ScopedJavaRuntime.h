// Gives one test an in-process Java runtime of its own, installed behind the engine's
// Java interface, and puts the previous one back afterwards.
#pragma once

#include <memory>

#include "engine/platform/java/InProcessJava.h"
#include "engine/platform/java/Java.h"

namespace test {

class ScopedJavaRuntime {
 public:
  ScopedJavaRuntime() : _previous(engine::Java::Install(_runtime)) {}
  ~ScopedJavaRuntime() { engine::Java::Install(std::move(_previous)); }
  ScopedJavaRuntime(const ScopedJavaRuntime&) = delete;
  ScopedJavaRuntime& operator=(const ScopedJavaRuntime&) = delete;

  engine::InProcessJava& Runtime() { return *_runtime; }

 private:
  std::shared_ptr<engine::InProcessJava> _runtime = std::make_shared<engine::InProcessJava>();
  std::shared_ptr<engine::JavaRuntime> _previous;
};

}  // namespace test
