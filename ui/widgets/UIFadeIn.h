// A dialog's entrance through the black overlay: on show (unless only on resume) and on
// coming back from under a covering page, Black.FadeIn(0.5).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/IUINotices.h"

namespace ui {

class UIFadeIn : public engine::Component, public engine::IUINotices {
 public:
  static constexpr float kSeconds = 0.5f;
  bool onlyOnResume = false;

  void OnShow(const engine::UIArgs& args) override;
  void OnResume(bool fromCover) override;
};

}  // namespace ui
