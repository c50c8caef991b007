// A sound player on a scene object: one main clip (music loops here) and one-shots on top,
// with a volume, a mute switch and a loop flag. Silent, but still keeping time and a
// record of what it played, when there is no sound device.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  const AudioClip* clip() const { return _clip; }
  void SetClip(const AudioClip* clip) { _clip = clip; }
  bool loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  // 0..1; changing it changes what is playing now.
  float volume() const { return _volume; }
  void SetVolume(float volume);
  bool mute() const { return _mute; }
  void SetMute(bool mute);

  // Plays the clip from its start, ending what the source played before.
  void Play();
  // Plays a clip once over whatever is playing.
  void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
  void Stop();
  // Whether the main clip is still playing.
  bool isPlaying() const;

  // The names of the clips started, oldest first (the latest few).
  const std::vector<std::string>& played() const { return _played; }

 protected:
  void OnDisable() override;

 private:
  float EffectiveVolume() const { return _mute ? 0.0f : _volume; }
  void Remember(const std::string& name);

  const AudioClip* _clip = nullptr;
  bool _loop = false;
  float _volume = 1;
  bool _mute = false;
  bool _playing = false;
  int _channel = -1;
  double _startTime = 0;
  std::vector<int> _oneShotChannels;
  std::vector<std::string> _played;
};

}  // namespace engine
