/*
 * Plays one of three entrance animations on its object, in unscaled time, so they run even while
 * game time is slowed or stopped. PlayForward kills the running tween first, or two would write to
 * the same property. A Fade without a WidgetGroup, or a Rise without a RectTransform, plays
 * nothing.
 */
#include "ui/widgets/UITweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetGroup.h"

namespace ui {

using namespace engine;

void UITweener::Awake() {
  // Taken once, not at each play: a replay in mid-rise would otherwise take the lowered position
  // for the resting one.
  if (auto* r = gameObject().GetComponent<RectTransform>()) _restPosition = r->anchoredPosition();
}

void UITweener::PlayForward() {
  _tween.Kill();
  switch (_kind) {
    case Kind::Pop:
      transform().SetLocalScale({0.85f, 0.85f, 1});
      _tween = Tweens::ScaleTo(transform(), 1.0f, kSeconds).SetEase(Ease::OutBack).SetTimeMode(TimeMode::Unscaled);
      break;
    case Kind::Fade:
      if (auto* group = gameObject().GetComponent<WidgetGroup>()) {
        group->SetAlpha(0);
        _tween = Tweens::FadeTo(*group, 1, kSeconds).SetTimeMode(TimeMode::Unscaled);
      }
      break;
    case Kind::Rise:
      if (auto* r = gameObject().GetComponent<RectTransform>()) {
        // The step runs on later frames, when the rect may be gone, so it holds a Ref and checks
        // it each time.
        Ref<RectTransform> rect = r;
        const Vec2 rest = _restPosition;
        _tween = Tweens::Value(*this, -80.0f, 0.0f, kSeconds, [rect, rest](float dy) {
                   if (RectTransform* rt = rect.get()) rt->SetAnchoredPosition({rest.x, rest.y + dy});
                 }).SetTimeMode(TimeMode::Unscaled);
      }
      break;
  }
}

}  // namespace ui
