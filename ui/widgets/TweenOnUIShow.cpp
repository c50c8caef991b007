/*
 * Looks the tweeners up at each show, so pieces added since the last one play too.
 */
#include "ui/widgets/TweenOnUIShow.h"

#include "engine/core/GameObject.h"
#include "ui/widgets/UITweener.h"

namespace ui {

void TweenOnUIShow::OnShow(const engine::UIArgs&) {
  for (UITweener* tweener : gameObject().GetComponentsInChildren<UITweener>()) tweener->PlayForward();
}

}  // namespace ui
