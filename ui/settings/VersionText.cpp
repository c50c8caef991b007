/*
 * Fills its label once from the platform's version, leaving it blank when the platform reports
 * none.
 */
#include "ui/settings/VersionText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "ui/settings/SettingsPlatform.h"

namespace ui {

void VersionText::Start() {
  if (auto* label = gameObject().GetComponent<engine::UIText>()) label->SetText(SettingsPlatform::Of(world()).Version());
}

}  // namespace ui
