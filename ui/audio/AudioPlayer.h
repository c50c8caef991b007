// One player of the scene's sound (music, effects or voice): the audio source on its
// object, played at a volume kept in the plain preference store under the player's key.
#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace ui {

class AudioPlayer : public engine::Component {
 public:
  // A volume above this shows the player's sound toggle as on.
  static constexpr float kOnThreshold = 0.1f;

  // The key and the volume used when none (or nothing valid) is stored; taken before Awake,
  // which reads the stored volume.
  explicit AudioPlayer(std::string saveKey = "Vol", float defalutVol = 1);

  const std::string& saveKey() const { return _saveKey; }
  float defalutVol() const { return _defalutVol; }

  // The volume, 0 to 1. Setting it sets the source's volume and stores it at once; a value
  // outside 0 to 1 is clamped, one that is not a number is refused with a log line.
  float Vol() const { return _vol; }
  void SetVol(float vol);

  // Whether the sound counts as on for its toggle, and the toggle's click: full volume
  // when turned on, silence when turned off (both stored).
  bool IsOn() const { return _vol > kOnThreshold; }
  void SetOn(bool on) { SetVol(on ? 1.0f : 0.0f); }

  // Loads the clip at the resource path and plays it; a missing clip is logged once and skipped.
  void Play(std::string_view clipPath);
  // Nothing when the clip is missing or the volume is 0. A looping source stops, takes the
  // clip and plays it; any other plays it once over whatever it is playing.
  void Play(const engine::AudioClip* clip);

  engine::AudioSource& Source() { return *_source; }

 protected:
  void Awake() override;

 private:
  float StoredVolume() const;

  std::string _saveKey;
  float _defalutVol;
  float _vol = 1;
  engine::AudioSource* _source = nullptr;  // on the same object, so it lives as long as this
};

}  // namespace ui
