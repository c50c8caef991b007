// The save of a player who has bought everything: every restaurant of the chain open at its
// highest speed level with every chef, attribute, dish, wine and seat bought, and the
// tutorial finished. The measuring runs (--max-out) and the whole-game benchmark start from it.
#pragma once

namespace game {

class MaxedSave {
 public:
  // Writes the records into the shared preference store, so the next "Menu" scene built
  // starts maxed. Throws std::runtime_error when the game configuration is missing.
  static void Write();
};

}  // namespace game
