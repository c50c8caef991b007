// A stand-in for the main screen's settings control until the main screen is built: a
// round gear button in the top right corner of a canvas of its own over the game, opening
// the settings panel.
#pragma once

namespace engine {
class Button;
class World;
}  // namespace engine

namespace ui {

class SettingsButton {
 public:
  static constexpr const char* kObjectName = "SettingsButton";
  static engine::Button& Create(engine::World& world);
};

}  // namespace ui
