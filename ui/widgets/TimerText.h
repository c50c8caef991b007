// A countdown label: while its timer is at least 0 it shows the whole minutes and seconds
// left as "mm:ss" ("02:05" for 125 s) and counts down by the frame's (scaled) time;
// below 0 the text is hidden.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace ui {

class TimerText : public engine::Component {
 public:
  engine::Ref<engine::UIText> text;  // its own text unless set

  void SetTimer(double seconds);
  double timer() const { return _timer; }
  // "mm:ss" of whole seconds.
  static std::string Format(double seconds);

 protected:
  void Awake() override;
  void Update() override;

 private:
  double _timer = -1;
  int _shown = -1;  // the whole second on show, so the text changes once a second
};

}  // namespace ui
