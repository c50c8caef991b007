// Whether the barman has been hired. Stored in save records as its integer value; note that
// locked is 0 here, the reverse of the seat and chef states.
#pragma once

namespace game {

enum class BarState : int { Lock = 0, Unlock = 1 };

}  // namespace game
