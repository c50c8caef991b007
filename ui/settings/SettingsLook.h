// The pieces the settings panel and the language board share: the title ribbon, the close
// control in the panel's corner, a sound switch with its on and off looks, and colours.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Button;
class GameObject;
class UIText;
}  // namespace engine

namespace ui {

class GToggle;

class SettingsLook {
 public:
  static constexpr engine::Color kPageBackground{0.2f, 0.12f, 0.06f, 0.72f};
  static constexpr engine::Color kTile{0.96f, 0.88f, 0.74f, 1};
  static constexpr engine::Color kOff{0.7f, 0.66f, 0.6f, 1};
  static constexpr engine::Color kMuted{0.55f, 0.45f, 0.35f, 1};

  // An orange ribbon across the panel's top with a white title; the label is returned.
  static engine::UIText& Ribbon(engine::GameObject& panel, std::string name, std::string title, engine::Vec2 at);
  // The round close control in the panel's top right corner.
  static engine::Button& CloseButton(engine::GameObject& panel);
  // A switch: a green pill with its knob on the right while on, a grey one with the knob on
  // the left while off.
  static GToggle& Switch(engine::GameObject& parent, std::string name, engine::Vec2 at);
};

}  // namespace ui
