/*
 * Keeps the awake manager in a file-wide pointer, through which the static calls reach it. Awake
 * builds the three players before setting that pointer, Start plays a first random piece, and the
 * two video calls silence the music through its volume and start a new piece afterwards.
 */
#include "ui/audio/AudioManager.h"

#include "engine/audio/AudioLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "ui/audio/GameSounds.h"

namespace ui {
namespace {
AudioManager* current = nullptr;  // set while a manager is awake
}  // namespace

AudioManager* AudioManager::Ins() { return current; }

void AudioManager::PlayEffect(std::string_view clipPath) {
  if (current != nullptr) current->SfxPlayer().Play(clipPath);
}

void AudioManager::Awake() {
  GameSounds::Install();
  if (MusicList.empty()) MusicList = GameSounds::MusicList();
  _music = &AddPlayer("Music", kMusicVolumeKey, true);
  _sfx = &AddPlayer("Sfx", kSfxVolumeKey, false);
  _voice = &AddPlayer("Voice", kVoiceVolumeKey, false);
  current = this;
}

void AudioManager::Start() { PlayRandomMusic(); }

void AudioManager::OnDestroy() {
  // If another manager woke before this one was destroyed, the pointer is already the newer one's
  // and must stay.
  if (current == this) current = nullptr;
}

AudioPlayer& AudioManager::AddPlayer(const char* name, std::string_view saveKey, bool loop) {
  engine::GameObject& object = gameObject().AddChild(name);
  // The source goes on before the player, whose Awake looks for one on the object and would
  // otherwise add its own.
  object.AddComponent<engine::AudioSource>().SetLoop(loop);
  return object.AddComponent<AudioPlayer>(std::string(saveKey));
}

void AudioManager::PlayRandomMusic() {
  if (_music->Vol() <= 0.0f) return;
  std::vector<const std::string*> playable;
  for (const std::string& path : MusicList) {
    if (engine::AudioLibrary::Contains(path)) {
      playable.push_back(&path);
    } else {
      engine::AudioLibrary::Load(path);  // logs the missing clip, once
    }
  }
  if (playable.empty()) return;
  // The upper bound has to be exclusive: with three playable pieces the pick is 0, 1 or 2.
  const int pick = engine::Random::Range(0, static_cast<int>(playable.size()));
  _music->Play(*playable[static_cast<std::size_t>(pick)]);
}

void AudioManager::VideoPlayStart() {
  if (_inVideo) return;
  _inVideo = true;
  if (_music->Vol() < 1.0f) {
    musicIsOn = false;
    return;
  }
  musicIsOn = true;
  _music->SetVol(0);
}

void AudioManager::VideoPlayCancel() {
  if (!_inVideo) return;
  _inVideo = false;
  if (!musicIsOn) return;
  // The volume comes first, because PlayRandomMusic does nothing while it is 0.
  _music->SetVol(1);
  PlayRandomMusic();
}

}  // namespace ui
