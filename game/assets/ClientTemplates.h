// The customers' authored templates, all in one place, registered as object templates:
//   "Prefabs/Client/<look>"     a customer: figure, mood bubble, animation player,
//                               navigation agent and how much it orders
//   "Prefabs/ClientMoneyPopup"  the money label raised for each item eaten
//   "Prefabs/Money"             the tip pile a happy customer leaves, tappable
// Sprites are the art catalogue's: "Customer/0".."Customer/5" (one per look, facing up),
// "Bubble/Happy" and "Bubble/Angry", "Money/Coin" (the label's icon), "Money/Pile".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/PrefabRegistry.h"
#include "engine/math/Vec2.h"

namespace game {

class ClientTemplates {
 public:
  // One kind of customer: how it looks and how much it orders.
  struct Look {
    std::string_view name;  // the last part of its resource path
    int figure;             // its figure, "Customer/<figure>"
    int chance;             // courses it is served
    int eatChance;          // food plates it may ask for
    int drinkChance;        // wines it may ask for
  };

  static constexpr std::string_view kClientFolder = "Prefabs/Client/";
  static constexpr engine::Vec2 kPopOffset{0.45f, 0.75f};  // above the figure's shoulder
  static constexpr float kMoneyTextSize = 0.4f;
  static constexpr float kTipPileTapRadius = 0.4f;

  static std::span<const Look> Looks();
  // The resource path of every look, in the order of Looks().
  static std::vector<std::string> ClientPaths();

  // Registers the customers, the money label and the tip pile.
  static void Register(engine::PrefabRegistry& prefabs);
};

}  // namespace game
