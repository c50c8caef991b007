// A refused game operation: the message is the exact text the game defines for it.
#pragma once

#include <stdexcept>
#include <string>

namespace foundation {

class GameError : public std::runtime_error {
 public:
  explicit GameError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace foundation
