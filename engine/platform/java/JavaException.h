// The error of a call across the Java-like interface: no such class or method, a value of
// the wrong kind, or an error the host raised while answering.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class JavaException : public std::runtime_error {
 public:
  explicit JavaException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
