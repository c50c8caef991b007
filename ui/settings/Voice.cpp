/*
 * Ties each switch to its audio player: Refresh copies the players' state into the switches, and a
 * click goes the other way through Flip.
 */
#include "ui/settings/Voice.h"

#include "ui/audio/AudioManager.h"
#include "ui/audio/GameSounds.h"
#include "ui/settings/GToggle.h"

namespace ui {
namespace {

AudioPlayer* Player(bool music) {
  AudioManager* audio = AudioManager::Ins();
  if (!audio) return nullptr;
  return music ? &audio->MusicPlayer() : &audio->SfxPlayer();
}

// Without an audio manager the switch shows off.
void Show(GToggle* toggle, bool music) {
  if (!toggle) return;
  const AudioPlayer* player = Player(music);
  toggle->SetIsOn(player != nullptr && player->IsOn());
}

void Flip(GToggle* toggle, bool music) {
  if (!toggle) return;
  const bool on = !toggle->IsOn();
  toggle->SetIsOn(on);
  AudioPlayer* player = Player(music);
  if (!player) return;
  // The player is turned on before anything is played, so the confirming click below is audible.
  // Music that is already running is left alone and does not jump to another track.
  player->SetOn(on);
  // Music silenced since the start never began: it begins now.
  if (music && on && !player->Source().isPlaying()) AudioManager::Ins()->PlayRandomMusic();
  if (!music && on) player->Play(GameSounds::kButtonDown);  // so the player hears it is on
}

}  // namespace

void Voice::Start() {
  // The handler asks the reference again at the click and does not keep t, so a switch destroyed
  // meanwhile is simply skipped by Flip.
  if (GToggle* t = sfx.get()) _sfxClick = t->OnClick().Subscribe([this] { Flip(sfx.get(), false); });
  if (GToggle* t = music.get()) _musicClick = t->OnClick().Subscribe([this] { Flip(music.get(), true); });
  Refresh();
}

void Voice::OnEnable() { Refresh(); }

void Voice::Refresh() {
  Show(sfx.get(), false);
  Show(music.get(), true);
}

}  // namespace ui
