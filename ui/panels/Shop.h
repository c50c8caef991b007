// What every buy button of the panels shares: the scene's game controller and balance,
// prices in the game's money format, a purchase that logs its refusal instead of throwing,
// and the unlock popup that asks before a chef or the barman is hired.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace game {
class GameController;
}

namespace ui {

class Shop {
 public:
  // The scene's controller (the object "GameController"), or null.
  static game::GameController* Controller(const engine::World& world);
  static double Balance(const engine::World& world);
  // A price as the panels show it: one decimal, trailing zeros dropped, large units (12.5K).
  static std::string Price(double value);

  // Runs the purchase; true when it went through (then the sound plays). A refusal, or any
  // other error, is written to the log with what was bought and the error sound plays.
  static bool Buy(std::string_view what, const std::function<void()>& purchase, std::string_view sound);

  // The shared unlock popup over the top dialog: its price label, its paid button enabled
  // while the balance pays the price, and the free (video) button only when free is given.
  // A paid or free purchase that goes through closes it; a refused one leaves it open.
  static void AskToUnlock(engine::World& world, std::string_view what, double price, std::function<void()> buy,
                          std::function<void()> free = {});
};

}  // namespace ui
