// Where a customer is in its visit: waiting for a course, eating it, or on its way out.
#pragma once

namespace game {

enum class ClientState { WaitFood = 0, EatFood = 1, HappyLeave = 2, AngryLeave = 3 };

}  // namespace game
