// Whether a chef has been hired. Stored in save records as its integer value.
#pragma once

namespace game {

enum class CookHearthState : int { Unlock = 0, Lock = 1 };

}  // namespace game
