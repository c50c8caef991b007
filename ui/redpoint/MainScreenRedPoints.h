// Puts the red points on the game's screens: a marker on each of the four upgrade handles
// (for the restaurant in view), on each restaurant's entry of the list, over every chef
// and every barman.
#pragma once

namespace game {
class GameController;
}

namespace ui {

class MainScreen;
class RedPointController;

class MainScreenRedPoints {
 public:
  // The red-point model on its own object, with every marker of the screen attached.
  static RedPointController& Attach(MainScreen& screen, game::GameController& controller);
};

}  // namespace ui
