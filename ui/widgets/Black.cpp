/*
 * Covers the screen in black and fades the cover out, using a single overlay spawned through
 * ModTip on first use. The static calls find or spawn the overlay, then Run restarts its fade.
 */
#include "ui/widgets/Black.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetGroup.h"
#include "ui/ModTip.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

void Black::Build(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  root.AddComponent<UICanvas>().SetSortingOrder(kRank);
  root.AddComponent<WidgetGroup>();
  UIStyle::Backdrop(root, Color::Black());
  root.AddComponent<Black>();
}

void Black::SingletonAwake() { _group = gameObject().GetComponent<WidgetGroup>(); }

float Black::alpha() const { return _group ? _group->alpha() : 0; }

void Black::FadeIn(float duration, std::function<void()> callback) {
  if (World* w = World::Current()) FadeIn(*w, duration, std::move(callback));
}

void Black::FadeIn(World& world, float duration, std::function<void()> callback) {
  // An overlay belonging to another world does not count, so a new one is spawned in this world.
  if (!Ins() || &Ins()->world() != &world) ModTip::Of(world).Spawn(kPath);
  if (Black* black = Ins()) black->Run(duration, std::move(callback));
}

void Black::Run(float duration, std::function<void()> callback) {
  // Must come before SetActive, because the completion of the old fade hides the object.
  _fade.Kill(true);
  WidgetGroup* group = _group.get();
  if (!group) return;
  gameObject().SetActive(true);
  group->SetAlpha(1);
  Ref<GameObject> self = &gameObject();
  _fade = Tweens::FadeTo(*group, 0, duration)
              .SetEase(Ease::Linear)
              .SetTimeMode(TimeMode::Unscaled)
              .OnComplete([self, callback = std::move(callback)] {
                if (GameObject* o = self.get()) o->SetActive(false);
                if (callback) callback();
              });
}

}  // namespace ui
