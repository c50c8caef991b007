// The eight steps of the first-run tutorial as the game's screens offer them, each pointed
// at a named control: buy a speed level, buy the tutorial seat, open the food panel, buy
// the first dish, close the panel, tap the barman, hire him for free, open the restaurant
// list. All of them act on the first restaurant ("american").
//
// The first three open their drop-down list of the main screen, hold it out while they
// wait and close it after the tap; the food steps use the food panel; the barman steps
// open the shared unlock popup with its free button. A step whose control is not on
// the screen is passed over by the tutorial.
#pragma once

#include <initializer_list>
#include <string_view>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "ui/tutorial/TutorialStep.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class GameController;
}

namespace ui {

class TutorialSteps {
 public:
  static constexpr float kSlideSeconds = 0.3f;  // a drop-down list sliding out
  static constexpr std::string_view kRestaurantList = "Main/Safe/Restaurants";
  // What a dialog takes to pop up before its controls are pointed at.
  static constexpr float kPanelSeconds = 0.4f;

  static std::vector<TutorialStep> ForGame(engine::World& world, game::GameController& controller);

  // The first of these object paths ("Main/Safe/Upgrades/SpeedList") that is shown, or null.
  static engine::GameObject* FindShown(engine::World& world, std::initializer_list<std::string_view> paths);
  // An interface object's rectangle on its canvas (laid out first), or nothing.
  static std::optional<engine::Rect> RectOf(engine::GameObject* object);
  // Raises the object's button click, as a tap would; false when it has no usable button.
  static bool Press(engine::GameObject* object);
};

}  // namespace ui
