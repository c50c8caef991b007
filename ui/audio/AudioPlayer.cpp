/*
 * Ties an audio source to a stored volume. Awake finds or adds the source and reads the volume,
 * SetVol keeps field, source and store in step, and Play picks the way to play from whether the
 * source loops.
 */
#include "ui/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlainPreferenceStore.h"

namespace ui {

using engine::PlainPreferenceStore;

// std::clamp would let a NaN through, so finiteness is tested first: 1.5 is clamped to 1, while
// NaN and either infinity become 1.
AudioPlayer::AudioPlayer(std::string saveKey, float defalutVol)
    : _saveKey(std::move(saveKey)), _defalutVol(std::isfinite(defalutVol) ? std::clamp(defalutVol, 0.0f, 1.0f) : 1.0f) {}

void AudioPlayer::Awake() {
  _source = gameObject().GetComponent<engine::AudioSource>();
  if (_source == nullptr) _source = &gameObject().AddComponent<engine::AudioSource>();
  _vol = StoredVolume();
  _source->SetVolume(_vol);
}

// A stored volume that is not a number, or lies outside 0 to 1, is damaged: the default
// is used (and the stored text left as it is until the volume is next set).
float AudioPlayer::StoredVolume() const {
  const std::optional<float> stored = PlainPreferenceStore::GetFloat(_saveKey);
  if (!stored) return _defalutVol;
  if (*stored < 0.0f || *stored > 1.0f) {
    engine::Log::Warning("settings: the volume under \"", _saveKey, "\" is ", *stored,
                         ", outside 0 to 1; ", _defalutVol, " is used");
    return _defalutVol;
  }
  return *stored;
}

void AudioPlayer::SetVol(float vol) {
  if (std::isnan(vol)) {
    engine::Log::Warning("settings: a volume that is not a number is refused for \"", _saveKey, "\"");
    return;
  }
  _vol = std::clamp(vol, 0.0f, 1.0f);
  // There is no source before Awake; a volume set that early is still stored, and Awake reads it
  // back.
  if (_source != nullptr) _source->SetVolume(_vol);
  PlainPreferenceStore::SetFloat(_saveKey, _vol);
}

void AudioPlayer::Play(std::string_view clipPath) { Play(engine::AudioLibrary::Load(clipPath)); }

void AudioPlayer::Play(const engine::AudioClip* clip) {
  // At volume 0 the clip is dropped, not started silently, so raising the volume later does not
  // bring it back; AudioManager therefore starts a new piece after a video.
  if (clip == nullptr || _vol <= 0.0f || _source == nullptr) return;
  if (_source->loop()) {
    _source->Stop();
    _source->SetClip(clip);
    _source->Play();
  } else {
    _source->PlayOneShot(*clip);
  }
}

}  // namespace ui
