/*
 * Awake finds the label on the component's own object; Update then compares the two texts and does
 * nothing while either label is missing.
 */
#include "ui/widgets/TextMirror.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIText.h"

namespace ui {

void TextMirror::Awake() { _label = gameObject().GetComponent<engine::UIText>(); }

void TextMirror::Update() {
  engine::UIText* from = source.get();
  engine::UIText* to = _label.get();
  if (from && to && from->content() != to->content()) to->SetText(from->content());
}

}  // namespace ui
