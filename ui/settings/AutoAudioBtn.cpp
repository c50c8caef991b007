/*
 * Looks for a Button on its own object; the clip path is read at each click, so it can be changed
 * later.
 */
#include "ui/settings/AutoAudioBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/audio/AudioManager.h"

namespace ui {

void AutoAudioBtn::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>())
    _click = button->OnClick().Subscribe([this] { AudioManager::PlayEffect(AudioClipPath); });
}

}  // namespace ui
