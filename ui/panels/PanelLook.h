// The look the upgrade panels share, built from the interface style: the dialog frame
// (dim, panel, title, close button, entrance pop and sounds), buy buttons with a coin and
// a price that shrinks to fit, portraits and the small blocks of a row.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace ui {

class BaseButton;

class PanelLook {
 public:
  static constexpr engine::Color kRow{1.0f, 0.93f, 0.82f, 1};     // a row's card on the cream panel
  static constexpr engine::Color kCover{0.3f, 0.24f, 0.2f, 0.82f};  // over a row that cannot be bought yet
  static constexpr engine::Color kUnaffordable{0.36f, 0.3f, 0.26f, 1};  // a buy button's face then
  static constexpr engine::Color kShortPrice{1, 0.6f, 0.52f, 1};       // and its price

  // Makes root a dialog: the dim, a panel of size with its title, the close button (Back,
  // and the Back key, close it without destroying it), the pop and the open and close
  // sounds. Returns the panel the contents go on.
  static engine::GameObject& Dialog(engine::GameObject& root, std::string_view titleKey, engine::Vec2 size);
  // A buy button: a coin and the price caption ("Label", shrunk to fit). While the purchase
  // cannot be made its face takes the dark look of what cannot be bought yet and its price
  // turns a light red that reads on it.
  static BaseButton& BuyButton(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                               engine::Color tint);
  // The buy button that hires a chef or a barman: what it does ("Caption") on its left,
  // then the coin and the price ("Label").
  static BaseButton& HireButton(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size);
  // A text that fits its box: wrapped when wrap, shrunk down to minSize otherwise too.
  static engine::UIText& FitLabel(engine::GameObject& parent, std::string name, std::string text, float size,
                                  engine::Color color, engine::Vec2 at, engine::Vec2 box, bool wrap = false);
  // A picture kept in its box, taking no presses.
  static engine::UIImage& Picture(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                                  std::string_view sprite = "Shape/Circle");
  // A rounded block of colour with a caption, for a row's state (full, waiting).
  static engine::GameObject& Badge(engine::GameObject& parent, std::string name, std::string caption, engine::Vec2 at,
                                   engine::Vec2 size, engine::Color tint);
};

}  // namespace ui
