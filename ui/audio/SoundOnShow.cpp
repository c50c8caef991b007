/*
 * Plays clip whenever the component is enabled, unless the path is empty.
 */
#include "ui/audio/SoundOnShow.h"

#include "ui/audio/AudioManager.h"

namespace ui {

void SoundOnShow::OnEnable() {
  if (!clip.empty()) AudioManager::PlayEffect(clip);
}

}  // namespace ui
