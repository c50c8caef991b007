/*
 * Hooks onto the Button of its own object in Awake; without one, nothing is subscribed and the
 * component stays idle.
 */
#include "ui/settings/FacebookButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/settings/SettingsPlatform.h"

namespace ui {

void FacebookButton::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    _click = button->OnClick().Subscribe([this] { SettingsPlatform::Of(world()).ConnectSNS(kNetwork); });
}

}  // namespace ui
