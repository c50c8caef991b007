// The game's interface look in one place: its colours and the builders of the pieces
// every screen is made of (panels, buttons, labels, backdrops), drawn with the art
// catalogue's interface art. Templates read like their layout when built from these.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UIImage;
class UIText;
}  // namespace engine

namespace ui {

class UIStyle {
 public:
  static constexpr engine::Color kCream{1.0f, 0.97f, 0.9f, 1};
  static constexpr engine::Color kInk{0.35f, 0.23f, 0.13f, 1};  // text on light panels
  static constexpr engine::Color kOrange{1.0f, 0.62f, 0.11f, 1};
  static constexpr engine::Color kGreen{0.18f, 0.75f, 0.44f, 1};
  static constexpr engine::Color kBlue{0.23f, 0.6f, 0.95f, 1};
  static constexpr engine::Color kRed{0.9f, 0.25f, 0.22f, 1};
  static constexpr engine::Color kDim{0, 0, 0, 0.55f};  // behind a dialog
  static constexpr engine::Color kBar{0.27f, 0.17f, 0.1f, 0.88f};   // the main screen's bars and entries
  static constexpr engine::Color kGold{1, 0.86f, 0.3f, 1};           // money figures
  static constexpr engine::Color kGoldRim{0.2f, 0.1f, 0.02f, 0.8f};  // their outline
  static constexpr float kCorner = 40;                   // the drawn corner of panels and buttons

  // A widget placed at anchor with its pivot in the middle.
  static engine::RectTransform& Place(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 at,
                                      engine::Vec2 size);
  // A widget over its whole parent, less the offsets.
  static engine::RectTransform& Stretch(engine::GameObject& parent, std::string name, engine::Vec2 lo = {},
                                        engine::Vec2 hi = {});
  // A nine-sliced picture of the catalogue on the object.
  static engine::UIImage& Sliced(engine::GameObject& object, std::string_view sprite, engine::Color tint,
                                 float corner = kCorner);
  // A rounded panel with a soft shadow under it.
  static engine::GameObject& Panel(engine::GameObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                                   engine::Color tint = kCream);
  static engine::UIText& Label(engine::GameObject& parent, std::string name, std::string text, float size,
                               engine::Color color, engine::Vec2 at, engine::Vec2 box);
  // A coloured button with a white, outlined caption; the label is its child "Label".
  static engine::Button& Button(engine::GameObject& parent, std::string name, std::string caption, engine::Vec2 at,
                                engine::Vec2 size, engine::Color tint = kOrange);
  // A full-screen dim that takes every press meant for what lies below a dialog.
  static engine::GameObject& Backdrop(engine::GameObject& dialog, engine::Color tint = kDim);
};

}  // namespace ui
