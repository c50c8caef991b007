// Which clock a wait, timer or tween follows: the game's scaled time, or real time that
// pausing or slowing the game does not touch.
#pragma once

namespace engine {

enum class TimeMode { Scaled, Unscaled };

// Frame lengths are floats summed into doubles; a wait that ends within this much of its
// mark ends in that frame instead of costing one more.
inline constexpr double kTimeEpsilon = 1e-5;

}  // namespace engine
