/*
 * Shows one message at a time on a single overlay spawned through ModTip. The static Show finds or
 * spawns the tip for the world and passes the text to OnShow, which restarts the timed sequence
 * that ends by hiding the object.
 */
#include "ui/widgets/CommonTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/WidgetGroup.h"
#include "ui/ModTip.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

using namespace engine;

void CommonTip::Build(GameObject& root) {
  root.AddComponent<RectTransform>().SetStretch();
  auto& group = root.AddComponent<WidgetGroup>();
  group.SetBlocksRaycasts(false);  // a tip never stands in the player's way
  GameObject& pill = UIStyle::Place(root, "Pill", {0.5f, 0.5f}, {0, -560}, {860, 150}).gameObject();
  UIStyle::Sliced(pill, "UI/Panel", {0.1f, 0.08f, 0.06f, 0.82f}, 60);
  auto& text = UIStyle::Stretch(pill, "Content", {40, 16}, {-40, -16}).gameObject().AddComponent<UIText>("", 44);
  text.SetWrap(true);
  text.SetBestFit(26);
  root.AddComponent<CommonTip>();
}

void CommonTip::SingletonAwake() {
  _group = gameObject().GetComponent<WidgetGroup>();
  // The path must match the names given in Build, or the tip would show without its text.
  if (GameObject* content = gameObject().Find("Pill/Content")) _content = content->GetComponent<UIText>();
}

void CommonTip::Show(std::string_view text) {
  World* world = World::Current();
  // With no world there is nowhere to show the tip, so the text goes to the log and is dropped.
  if (!world) {
    Log::Warning("a tip with no game running: ", text);
    return;
  }
  Show(*world, text);
}

void CommonTip::Show(World& world, std::string_view text) {
  if (!Ins() || &Ins()->world() != &world) ModTip::Of(world).Spawn(kPath);
  if (CommonTip* tip = Ins()) tip->OnShow(text);
}

bool CommonTip::showing() const { return gameObject().activeSelf(); }

void CommonTip::OnShow(std::string_view text) {
  gameObject().SetActive(true);
  if (UIText* content = _content.get()) content->SetText(std::string(text));
  WidgetGroup* group = _group.get();
  if (!group) return;
  group->SetAlpha(0);
  // The old sequence has to end first, or its last callback would hide the new message early.
  _sequence.Kill();
  Ref<GameObject> self = &gameObject();
  // The whole run takes 0.2 + 1.2 + 0.6 = 2 seconds, after which the object is inactive and
  // showing() is false.
  _sequence = Tweens::NewSequence(*this);
  _sequence.Append(Tweens::FadeTo(*group, 1, kFadeIn))
      .AppendInterval(kStay)
      .Append(Tweens::FadeTo(*group, 0, kFadeOut))
      .AppendCallback([self] {
        if (GameObject* o = self.get()) o->SetActive(false);
      });
  // Unscaled time keeps the tip moving while the game is paused.
  _sequence.SetTimeMode(TimeMode::Unscaled);
}

}  // namespace ui
