/*
 * Shows the button only while the platform supports it, checked at Awake and after each config
 * change.
 */
#include "ui/settings/MoreGame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/settings/SettingsPlatform.h"

namespace ui {

void MoreGame::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    _click = button->OnClick().Subscribe([this] { SettingsPlatform::Of(world()).MoreGame(); });
  // Once Follow has hidden the object, this subscription is what can show it again.
  _config = SettingsPlatform::Of(world()).OnConfigChange([this] { Follow(); });
  Follow();
}

void MoreGame::Follow() { gameObject().SetActive(SettingsPlatform::Of(world()).SupportMoreGame()); }

}  // namespace ui
