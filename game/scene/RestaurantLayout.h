// Where everything stands in a restaurant, in the room's own coordinates (origin at the
// room's centre, y up), and which restaurants the chain has. One layout serves all
// restaurants and their art; their looks come from the theme.
//
//   y  9.6 ┌──────────── back wall ────────────┐
//      8.0 │─────────── foot of the wall ────────│
//      6.0 │  hearth 0     hearth 1     hearth 2 │  kitchen (no walking above y 4.6)
//      1.8 │      (counter)            ║bar║     │
//     -3.0 │   [table 0]          [table 1]      │
//     -7.0 │   [table 2]          [table 3]      │
//     -9.6 └─────────────── door ──────────────┘
#pragma once

#include <array>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

namespace game {

struct RestaurantLayout {
  // The chain in buying order, stacked down the world; each is an ID of the game
  // configuration and a cuisine of the art (tools/config reads this list too).
  static constexpr std::array<std::string_view, 8> kRestaurantIDs{
      {"american", "italian", "chinese", "japanese", "korean", "thai", "english", "egyptian"}};

  static constexpr float kWidth = 10.8f;
  static constexpr float kHeight = 19.2f;
  static constexpr float kBackWallY = 8.0f;  // the foot of the back wall
  static constexpr float kKitchenY = 4.6f;   // the kitchen floor begins here; no customer walks above it

  // The kitchen: each hearth faces the counter; its chef stands behind it.
  static constexpr std::array<engine::Vec2, 3> kHearths{{{-3.2f, 6.0f}, {0.0f, 6.0f}, {3.2f, 6.0f}}};
  static constexpr float kChefBehindHearth = 1.0f;
  static constexpr engine::Vec2 kHearthTapSize{1.9f, 2.4f};

  // The turning counter and its twelve places.
  static constexpr engine::Vec2 kCounter{-0.8f, 1.8f};
  static constexpr float kCounterPlaceRadius = 1.62f;
  static constexpr float kCounterHalfExtent = 1.55f;  // the square customers walk around

  // The bar: its counter, the shelf behind, the barman and three places for glasses.
  static constexpr engine::Vec2 kBarCounter{3.7f, 1.6f};
  static constexpr engine::Vec2 kBarCounterSize{1.4f, 4.2f};
  static constexpr engine::Vec2 kBarShelf{4.95f, 1.6f};
  static constexpr engine::Vec2 kBarman{4.4f, 2.2f};
  static constexpr std::array<engine::Vec2, 3> kBarPlaces{{{3.7f, 0.4f}, {3.7f, 1.4f}, {3.7f, 2.4f}}};
  static constexpr engine::Vec2 kBarTapSize{1.6f, 4.4f};

  // Four tables of eight: seats 0 to 3 along the far side, 4 to 7 along the near side, so
  // that the two seats a new restaurant opens (0 and 4) face each other.
  static constexpr std::array<engine::Vec2, 4> kTables{{{-2.6f, -3.0f}, {2.6f, -3.0f}, {-2.6f, -7.0f}, {2.6f, -7.0f}}};
  static constexpr engine::Vec2 kTableSize{3.6f, 1.3f};
  static constexpr std::array<float, 4> kSeatX{-1.35f, -0.45f, 0.45f, 1.35f};
  static constexpr float kSeatY = 0.95f;

  // Customers come in at the door and leave through it.
  static constexpr engine::Vec2 kEntrance{0.0f, -9.0f};
  static constexpr engine::Vec2 kExit{0.0f, -9.4f};

  // The walkable floor, and what blocks it.
  static constexpr float kAgentRadius = 0.25f;
  static constexpr engine::Rect kFloor{-5.3f, -kHeight / 2, 10.6f, kKitchenY + kHeight / 2};  // x, y, width, height

  // The local position of seat i (0 to 7) relative to its table.
  static constexpr engine::Vec2 SeatOffset(int i) {
    return {kSeatX[static_cast<std::size_t>(i % 4)], i < 4 ? kSeatY : -kSeatY};
  }
  // The restaurant at index i of the chain stands this far below the first.
  static constexpr float RestaurantY(int index) { return -kHeight * static_cast<float>(index); }
};

}  // namespace game
