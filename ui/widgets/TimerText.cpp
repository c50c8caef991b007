/*
 * Each frame writes the label if the whole second has changed, then takes the frame's time off the
 * timer; SetTimer starts this anew and shows the label again.
 */
#include "ui/widgets/TimerText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"

namespace ui {

void TimerText::Awake() {
  if (!text) text = gameObject().GetComponent<engine::UIText>();
}

std::string TimerText::Format(double seconds) {
  // Minutes are not split into hours: 125.9 gives 02:05 and 3600 gives 60:00.
  const long whole = static_cast<long>(std::floor(seconds));
  char out[32];
  std::snprintf(out, sizeof out, "%02ld:%02ld", whole / 60, whole % 60);
  return out;
}

void TimerText::SetTimer(double seconds) {
  _timer = seconds;
  // No timer of 0 or more floors to -1, so the next Update writes the text even for the same
  // second.
  _shown = -1;
  if (engine::UIText* t = text.get()) t->SetEnabled(true);
}

void TimerText::Update() {
  engine::UIText* t = text.get();
  if (_timer >= 0) {
    const int whole = static_cast<int>(std::floor(_timer));
    if (t && whole != _shown) {
      _shown = whole;
      t->SetText(Format(_timer));
      t->SetEnabled(true);
    }
  } else if (t && t->enabled()) {
    t->SetEnabled(false);
  }
  _timer -= world().time().deltaTime();
}

}  // namespace ui
