// The rates of one speed level: how fast chefs cook, the counter turns, customers walk,
// arrive and eat, and the barman pours.
#pragma once

namespace game {

struct SpeedConfig {
  float ChefSpeed = 0;
  float RingHearthSpeed = 0;
  float ClientMoveSpeed = 0;
  float MakeClientSpeed = 0;
  float BarManSpeed = 0;
  float ClientEatSpeed = 0;

  friend bool operator==(const SpeedConfig&, const SpeedConfig&) = default;
};

}  // namespace game
