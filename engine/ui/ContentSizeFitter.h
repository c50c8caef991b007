// Sizes its widget to what the widget holds: the preferred size of its text or layout
// group, on either axis or both, before the widget is laid out.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  ContentSizeFitter(bool horizontal = true, bool vertical = true) : _horizontal(horizontal), _vertical(vertical) {}
  void FitSelf(RectTransform& self, const Rect& parentRect) override;

 private:
  bool _horizontal;
  bool _vertical;
};

}  // namespace engine
