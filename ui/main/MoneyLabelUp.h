// A floating amount ("+1.2K") that rises 2 units over 2 s, fades out in its second second
// and then destroys its object. One copy is made per amount shown.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace ui {

class MoneyLabelUp : public engine::Component {
 public:
  static constexpr float kRise = 2, kRiseSeconds = 2, kFadeDelay = 1, kFadeSeconds = 1;

  float rise = kRise;  // in the units of its parent: canvas units on the main screen

  void Show(std::string str);
};

}  // namespace ui
