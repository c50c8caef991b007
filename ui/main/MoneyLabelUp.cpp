/*
 * One call to Show runs the rest of the object's life: the rise starts at once, the text is set,
 * and a tween's completion destroys the object.
 */
#include "ui/main/MoneyLabelUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIText.h"

namespace ui {

void MoneyLabelUp::Show(std::string str) {
  engine::Transform& t = transform();
  engine::Vec3 end = t.position();
  end.y += rise;
  engine::Tweens::MoveTo(t, end, kRiseSeconds);
  auto* text = gameObject().GetComponent<engine::TextRenderer>();
  engine::GameObject* self = &gameObject();
  if (!text) {
    // With no text to fade, an empty tween stands in, so the object still goes after 2 s.
    engine::Tweens::Value(*this, 0, 1, kRiseSeconds, [](float) {}).OnComplete([self] { self->Destroy(); });
    return;
  }
  if (auto* label = gameObject().GetComponent<engine::UIText>())
    label->SetText(std::move(str));
  else
    text->SetText(std::move(str));
  engine::Tweens::FadeTo(*text, 0, kFadeSeconds).SetDelay(kFadeDelay).OnComplete([self] { self->Destroy(); });
}

}  // namespace ui
