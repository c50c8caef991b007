/*
 * Creates a gear button on a canvas of its own and connects its click to SettingPopup::Show. The
 * canvas holds a safe-area object and the button sits inside that, so its corner position is
 * measured from the safe area and not from the bare screen edge.
 */
#include "ui/settings/SettingsButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UICanvas.h"
#include "ui/settings/AutoAudioBtn.h"
#include "ui/settings/SettingPopup.h"
#include "ui/widgets/UIStyle.h"

namespace ui {

engine::Button& SettingsButton::Create(engine::World& world) {
  engine::GameObject& root = world.CreateObject(kObjectName);
  root.AddComponent<engine::UICanvas>();
  engine::GameObject& safe = UIStyle::Stretch(root, "Safe").gameObject();
  safe.AddComponent<engine::SafeArea>();
  engine::Button& button = UIStyle::Button(safe, "Settings", "⚙", {}, {132, 132}, UIStyle::kOrange);
  // The button is first made with an empty position; both anchors then go to the parent's top
  // right corner, and the offset of -96 on each axis moves it inwards from there.
  auto& rect = *button.gameObject().GetComponent<engine::RectTransform>();
  rect.SetAnchorMin({1, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetAnchoredPosition({-96, -96});
  button.gameObject().AddComponent<AutoAudioBtn>();
  button.OnClick().AddListener([&world] { SettingPopup::Show(world); });
  return button;
}

}  // namespace ui
