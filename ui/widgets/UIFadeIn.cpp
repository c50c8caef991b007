/*
 * Both notices start the same fade; with onlyOnResume set, showing the dialog starts none.
 */
#include "ui/widgets/UIFadeIn.h"

#include "ui/widgets/Black.h"

namespace ui {

void UIFadeIn::OnShow(const engine::UIArgs&) {
  if (!onlyOnResume) Black::FadeIn(world(), kSeconds);
}

void UIFadeIn::OnResume(bool fromCover) {
  if (fromCover) Black::FadeIn(world(), kSeconds);
}

}  // namespace ui
