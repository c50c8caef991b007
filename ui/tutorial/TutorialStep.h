// One step of the first-run tutorial: its text, what it prepares (and how long that takes
// to settle, a list sliding out), the control it points at and what the finger's tap does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Rect.h"

namespace ui {

struct TutorialStep {
  std::string key;             // the text's key, "tutorial_1" ...
  std::function<void()> prepare;  // may be empty
  float settleSeconds = 0;     // waited after prepare before the target is taken
  // The control's rectangle in interface units (1080-wide reference screen, centred), or
  // nothing when it cannot be found: the step is then passed over, with a log line.
  std::function<std::optional<engine::Rect>()> target;
  std::function<void()> act;   // the finger's tap: what the control would do
};

}  // namespace ui
