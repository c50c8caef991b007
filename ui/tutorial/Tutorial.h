// The first-run tutorial: while "is_finish_tutorial" is false, eight steps darken the
// screen but for a hole around one control, show a line of text and a pointing finger on
// it, and wait for the finger's tap, which does what the control does. After the eighth
// the flag is stored as true and the tutorial never shows again.
//
// It sits on a canvas of its own above every dialog, so its bands catch every press and
// the finger is the one widget a keyboard or remote can reach: the focus is put on it
// (with its highlight) and Enter taps it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Rect.h"
#include "ui/tutorial/TutorialStep.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UIText;
class World;
}  // namespace engine

namespace game {
class GameController;
}

namespace ui {

class DarkHole;

class Tutorial : public engine::Component {
 public:
  static constexpr std::string_view kName = "Tutorial";
  static constexpr int kSortingOrder = 900;  // above the main screen and every dialog
  static constexpr float kHoleMargin = 22;
  static constexpr float kSmallestHole = 200;

  // Builds the tutorial's canvas: the dark hole, the text board and the finger ("Tutorial/Finger").
  static Tutorial& Build(engine::World& world, game::GameController& controller, std::vector<TutorialStep> steps);

  bool running() const { return _running; }
  // The step waiting for its tap (0 ... 7), or the number of steps when none waits.
  std::size_t stepIndex() const { return _step; }
  engine::Button* finger() const { return _finger.get(); }
  DarkHole* darkHole() const { return _hole.get(); }
  engine::UIText* text() const { return _text.get(); }
  // The finger's tap (a press of it, or Enter while it is focused).
  void Tap();

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class Phase { Settling, Waiting };

  void BeginStep();
  bool PlaceOnTarget();
  void Finish();
  void ShowAll(bool shown);

  engine::Ref<game::GameController> _controller;
  engine::Ref<engine::GameObject> _mask;
  engine::Ref<engine::GameObject> _board;
  engine::Ref<engine::UIText> _text;
  engine::Ref<engine::Button> _finger;
  engine::Ref<DarkHole> _hole;
  engine::Subscription _fingerClick;
  std::vector<TutorialStep> _steps;
  std::optional<engine::Rect> _placed;  // the control's place the hole and finger were last set on
  std::size_t _step = 0;
  Phase _phase = Phase::Settling;
  float _settle = 0;
  float _fingerTime = 0;
  bool _running = false;
};

}  // namespace ui
