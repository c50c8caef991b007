// Makes an interface panel cover its whole parent on the screen sizes listed (screens
// whose shape the panel's own layout does not suit); on other sizes it keeps its layout.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace ui {

class SafeAreaFit : public engine::Component {
 public:
  // Screen sizes in pixels (width, height).
  std::vector<std::pair<int, int>> fitScreens;

 protected:
  void Start() override;
};

}  // namespace ui
