// Replays every entrance animation (UITweener) on a dialog from its start when it is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IUINotices.h"

namespace ui {

class TweenOnUIShow : public engine::Component, public engine::IUINotices {
 public:
  void OnShow(const engine::UIArgs& args) override;
};

}  // namespace ui
