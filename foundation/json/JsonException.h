// Malformed JSON text or a misuse of the writer; the base of the tree's other errors.
#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

class JsonException : public std::runtime_error {
 public:
  explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace foundation
