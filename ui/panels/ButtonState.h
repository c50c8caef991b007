// The action area of a dish or wine row: waiting for the row above, can be unlocked,
// can be upgraded, or at its top level.
#pragma once

namespace ui {

enum class ButtonState { LastFoodLock = 0, Lock = 1, Upgrade = 2, Full = 3 };

}  // namespace ui
