/*
 * Shows a waiting box with a turning ring of dots, but only after a delay, so a short wait shows
 * nothing. Show finds or spawns the tip and Begin starts Reveal, which waits in real time and then
 * fades the group in. Hide deactivates the object, and OnDisable stops both the wait and the fade,
 * so the next Show starts again from alpha 0.
 */
#include "ui/widgets/WaitTip.h"

#include <cmath>

#include "engine/async/DelayRealtime.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/WidgetGroup.h"
#include "ui/ModTip.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

namespace {
constexpr int kDots = 8;
constexpr float kTurnsPerSecond = 1;
}  // namespace

void WaitTip::Build(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  root.AddComponent<WidgetGroup>().SetAlpha(0);
  UIStyle::Backdrop(root, {0, 0, 0, 0.35f});
  GameObject& box = UIStyle::Place(root, "Box", {0.5f, 0.5f}, {}, {240, 240}).gameObject();
  UIStyle::Sliced(box, "UI/Panel", {0.1f, 0.08f, 0.06f, 0.8f}, 60);
  GameObject& spinner = UIStyle::Place(box, "Spinner", {0.5f, 0.5f}, {}, {160, 160}).gameObject();
  for (int i = 0; i < kDots; ++i) {
    // Eight dots stand 45 degrees apart and brighten round the ring: dot 2 lies at (0, 62) with
    // alpha 0.25 + 0.75 * 2 / 8 = 0.4375.
    const float a = static_cast<float>(i) * 6.2831853f / kDots;
    auto& dot = UIStyle::Place(spinner, "Dot", {0.5f, 0.5f}, {std::cos(a) * 62, std::sin(a) * 62}, {30, 30});
    auto& image = dot.gameObject().AddComponent<UIImage>("Shape/Circle");
    image.SetColor({1, 1, 1, 0.25f + 0.75f * static_cast<float>(i) / kDots});
  }
  // Added last, so the group and Box/Spinner are already in place for Awake to find.
  root.AddComponent<WaitTip>();
}

void WaitTip::Awake() {
  _group = gameObject().GetComponent<WidgetGroup>();
  _spinner = gameObject().Find("Box/Spinner");
}

WaitTip* WaitTip::Of(World& world) {
  GameObject* found = ModTip::Of(world).Find(kPath);
  return found ? found->GetComponent<WaitTip>() : nullptr;
}

void WaitTip::Show() {
  if (World* w = World::Current()) Show(*w);
}

void WaitTip::Hide() {
  if (World* w = World::Current()) Hide(*w);
}

void WaitTip::Show(World& world) {
  WaitTip* tip = Of(world);
  if (!tip)
    if (GameObject* made = ModTip::Of(world).Spawn(kPath)) tip = made->GetComponent<WaitTip>();
  if (tip) tip->Begin();
}

void WaitTip::Hide(World& world) {
  if (WaitTip* tip = Of(world)) tip->End();
}

float WaitTip::alpha() const { return _group ? _group->alpha() : 0; }

// Takes a Ref, not a plain pointer, since the tip may be destroyed during the wait; it is looked
// up again afterwards.
Task WaitTip::Reveal(Ref<WaitTip> self) {
  co_await DelayRealtime(kShowAfterSeconds);
  WaitTip* tip = self.get();
  if (!tip || !tip->_group) co_return;
  tip->_fade = Tweens::FadeTo(*tip->_group, 1, kFadeSeconds).SetTimeMode(TimeMode::Unscaled);
}

void WaitTip::Begin() {
  if (gameObject().activeSelf() && _routine.IsRunning()) return;  // already waiting
  gameObject().SetActive(true);
  // Moves to the last place among the siblings, past any added since the tip was spawned.
  gameObject().SetSiblingIndex(static_cast<int>(gameObject().parent()->childCount()) - 1);
  _routine.Cancel();
  _routine = StartTask(*this, Reveal(this));
}

void WaitTip::End() { gameObject().SetActive(false); }

void WaitTip::OnDisable() {
  _routine.Cancel();
  _fade.Kill();
  if (WidgetGroup* g = _group.get()) g->SetAlpha(0);
}

void WaitTip::Update() {
  // fmod keeps the angle within one turn before it narrows to float, which would grow coarse in a
  // long session: 2.25 s is 810 degrees, so the rotation is -90.
  if (GameObject* spinner = _spinner.get())
    spinner->transform().SetLocalRotation(
        static_cast<float>(-std::fmod(world().time().unscaledTime() * 360.0 * kTurnsPerSecond, 360.0)));
}

}  // namespace ui
