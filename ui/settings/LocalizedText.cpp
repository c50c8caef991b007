/*
 * Fills the label in Awake and again on each OnTextsChanged; without a UIText on its object it
 * does nothing.
 */
#include "ui/settings/LocalizedText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"
#include "foundation/localization/LocalizedUtil.h"
#include "ui/settings/LanguageSwitch.h"

namespace ui {

void LocalizedText::Awake() {
  _switch = LanguageSwitch::OnTextsChanged().Subscribe([this] { Refresh(); });
  Refresh();
}

void LocalizedText::Refresh() {
  auto* label = gameObject().GetComponent<engine::UIText>();
  if (!label) return;
  // Compose wins when both are set; with neither, the label keeps its text.
  if (Compose)
    label->SetText(Compose());
  else if (!Key.empty())
    label->SetText(foundation::LocalizedUtil::T(Key));
}

}  // namespace ui
