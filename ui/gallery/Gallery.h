// The widget gallery: every widget of the toolkit in each of its states on one screen, and
// the shared dialogs (popup, tip, countdown) and the waiting indicator one press away, so their
// look can be checked by eye (`bistro --gallery`) and by the gallery's screenshot test.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class Gallery {
 public:
  static constexpr const char* kSceneName = "Gallery";
  // Registers the "Gallery" scene in the world.
  static void Register(engine::World& world);
  // Builds the widget page in the world's active scene (a camera, a canvas and the widgets).
  static engine::GameObject& Build(engine::World& world);
  // Shows the dialogs page over it: the confirmation popup with a tip, a countdown and the
  // waiting indicator.
  static void ShowDialogs(engine::World& world);
  // Shows the waiting indicator for four seconds.
  static void ShowWaiting(engine::World& world);
};

}  // namespace ui
