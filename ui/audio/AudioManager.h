// The scene's sound: the music, effects and voice players with their stored volumes, the
// music list, and the music muted while a video plays and given back after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "ui/audio/AudioPlayer.h"

namespace ui {

class AudioManager : public engine::Component {
 public:
  static constexpr std::string_view kMusicVolumeKey = "music_volume";
  static constexpr std::string_view kSfxVolumeKey = "sfx_volume";
  static constexpr std::string_view kVoiceVolumeKey = "voice_volume";

  // The manager of the running scene, or null when there is none.
  static AudioManager* Ins();
  // Plays a clip on the effects player of the scene's manager; nothing without one.
  static void PlayEffect(std::string_view clipPath);

  // The players, each on a child object of its own ("Music", "Sfx", "Voice"); the music
  // player's source loops.
  AudioPlayer& MusicPlayer() const { return *_music; }
  AudioPlayer& SfxPlayer() const { return *_sfx; }
  AudioPlayer& VoicePlayer() const { return *_voice; }

  // The resource paths of the music clips (the game's loops unless changed).
  std::vector<std::string> MusicList;
  // Whether the music was on when the current video started.
  bool musicIsOn = false;

  // Plays a piece chosen uniformly at random from MusicList on the music player; nothing
  // when the music volume is 0. Paths with no clip are logged once and skipped.
  void PlayRandomMusic();
  // A video starts: music at full volume is remembered as on and silenced (stored); music
  // below full volume is remembered as off and left alone.
  void VideoPlayStart();
  // The video has ended: music that was on is set back to full volume and a piece played.
  void VideoPlayCancel();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  AudioPlayer& AddPlayer(const char* name, std::string_view saveKey, bool loop);

  AudioPlayer* _music = nullptr;  // the players live on child objects, which die with this one's
  AudioPlayer* _sfx = nullptr;
  AudioPlayer* _voice = nullptr;
  // A video is between its start and its end: a second start then keeps what the first one
  // remembered (the music it silenced was on), and only the first end gives the music back.
  bool _inVideo = false;
};

}  // namespace ui
