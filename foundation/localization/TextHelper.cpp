/*
 * Looks the label up afresh on every call instead of keeping a pointer, so on an object without a
 * label each of these methods does nothing.
 */
#include "foundation/localization/TextHelper.h"

#include "engine/core/GameObject.h"
#include "foundation/localization/LocalizedUtil.h"

namespace foundation {

TextHelper::Label* TextHelper::FindLabel() const { return gameObject().GetComponent<Label>(); }

void TextHelper::Awake() {
  Label* label = FindLabel();
  // An empty Key leaves the label's present text alone.
  if (label != nullptr && !Key.empty()) label->SetText(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugClean() {
  if (Label* label = FindLabel()) label->SetText({});
}

void TextHelper::DebugRecover() {
  Label* label = FindLabel();
  if (label != nullptr && label->GetText().empty()) label->SetText(OriginStringValue);
}

}  // namespace foundation
