// Whether a seat has been bought. Stored in save records as its integer value.
#pragma once

namespace game {

enum class SeatState : int { Unlock = 0, Lock = 1 };

}  // namespace game
