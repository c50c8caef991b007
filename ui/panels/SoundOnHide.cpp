/*
 * An empty clip is skipped, so closing then plays nothing.
 */
#include "ui/panels/SoundOnHide.h"

#include "ui/audio/AudioManager.h"

namespace ui {

void SoundOnHide::OnClose() {
  if (!clip.empty()) AudioManager::PlayEffect(clip);
}

}  // namespace ui
