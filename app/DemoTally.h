// What happened in the demo scene, counted by its producers and consumers.
#pragma once

namespace app {

struct DemoTally {
  int platesMade = 0;       // put on a place of the counter
  int platesHandedOut = 0;  // given to a consumer by the counter
  int platesTaken = 0;      // carried off the counter by their consumer
  int platesEaten = 0;
  double worthEaten = 0;    // the sum of the eaten items' values
};

}  // namespace app
