// The one-frame wait object of the game's helpers: it reports completion on its first
// poll, so `co_await WaitForUpdate()` resumes its waiter on the next frame.
#pragma once

#include "engine/async/NextFrame.h"

namespace engine {

class WaitForUpdate : public NextFrame {};

}  // namespace engine
