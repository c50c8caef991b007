// The message of the foundation::GameError a call throws, or "" when it throws none.
#pragma once

#include <string>

#include "foundation/GameError.h"

namespace test {

template <typename Call>
std::string GameErrorText(Call&& call) {
  try {
    call();
  } catch (const foundation::GameError& error) {
    return error.what();
  }
  return "";
}

}  // namespace test
