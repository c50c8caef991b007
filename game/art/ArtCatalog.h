// The game's art: every sprite name the scene may use, its natural size, and the painter
// that makes its picture when a renderer first needs it (programmer art, drawn as vector shapes, with
// colour emoji from Debian's emoji font for foods, drinks and faces).
//
// Names (world sizes in units; the world is 10.8 wide, a restaurant 10.8 x 19.2):
//   Room/<cuisine>             10.8 x 19.2  floor, walls and decor of one restaurant
//   Emblem/<cuisine>           1 x 1        the restaurant's badge
//   Kitchen/Hearth, Kitchen/HearthLocked    1.8 x 1.3  a chef's stove, open or locked
//   Chef/0..2, Barman          1 x 1        figures seen from above, facing up (+y)
//   Customer/0..5              0.9 x 0.9    customers of several looks, facing up
//   Counter/Ring               4.2 x 4.2    the turning counter, twelve places at 15 + 30k degrees
//   Counter/Core               1.6 x 1.6    its still middle
//   Counter/Place              0.8 x 0.8    the mat of one place
//   Bar/Counter 1.4 x 4.2, Bar/Shelf 0.6 x 4.2, Bar/Place 0.55 x 0.55
//   Furniture/Table            3.6 x 1.3    a table for eight (four seats a side)
//   Furniture/Seat             0.75 x 0.75  a chair, its back at the bottom
//   Dish/Plate, Dish/Bowl, Dish/Board, Dish/HotPot, Dish/Glass   plates and the glass
//   Food/<name>                0.5 x 0.5    foods (see Foods())
//   Wine/1..3                  0.5 x 0.5    the three wines
//   Bubble/Happy, Bubble/Angry 0.8 x 0.8    mood bubbles
//   Money/Pile 0.6 x 0.6, Money/Coin 0.4 x 0.4   the tip pile and the money label's icon
//   Fx/Sparkle, Fx/Glow        1 x 1        effects
//   UI/Lock 0.6 x 0.6, Shape/White, Shape/Circle 1 x 1   plain shapes to tint
//   UI/Panel, UI/Button, UI/Frame, UI/Shadow 1.2 x 1.2 (nine-slice them with
//   SetSlice(0.3, border)), UI/Bar 1.2 x 0.5, UI/Badge, UI/Close, UI/Arrow, UI/Star, UI/Check
//   UI/Gear, UI/Speed, UI/Seats, UI/Foods, UI/Drinks, UI/Video, UI/Cloche, UI/Finger,
//   UI/Gift, UI/Rocket, UI/Bag, UI/Moon
//                              0.7 x 0.7  the main screen's icons
// The rooms follow RestaurantLayout (game/scene/RestaurantLayout.h): back wall, kitchen
// line and table size come from there. The engine paints the book (engine/art/PictureBook.h)
// into its atlas when a renderer first needs it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/PictureBook.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace game {

class ArtCatalog {
 public:
  static constexpr float kPixelsPerUnit = 50;

  // Every picture of the game, for the graphics set-up (RestaurantLayout::kRestaurantIDs
  // names the cuisines, each with its room, emblem and menu).
  static const engine::PictureBook& Book();

  // The food names (after "Food/").
  static std::span<const std::string_view> Foods();

  // The sprite of that name with its natural size (see PictureBook::Get).
  static engine::Sprite Get(std::string_view name);
  static bool Has(std::string_view name);

  // Name helpers.
  static std::string Room(std::string_view cuisine) { return "Room/" + std::string(cuisine); }
  static std::string Emblem(std::string_view cuisine) { return "Emblem/" + std::string(cuisine); }
  static std::string Customer(int look);
  static std::string Chef(int look);
  static std::string Food(std::string_view food) { return "Food/" + std::string(food); }
  // A themed dish for a cuisine's menu row (0 the first chef's mains, 1 the third chef's
  // desserts, 2 the leading ingredients of the hot-pot chef's pots) and food type (0..3),
  // matching the dish names of the text tables: "Food/<name>".
  static std::string Dish(std::string_view cuisine, int chef, int foodType);

  // A room's wall (its lower, darker tone) and its trim, as the room's picture paints them.
  struct RoomColors {
    engine::Color wall, trim;
  };
  static RoomColors Walls(std::string_view cuisine);
};

}  // namespace game
