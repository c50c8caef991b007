/*
 * Plays one main clip on a device channel and starts one-shots beside it. Later calls touch the
 * main channel only after the device confirms it still plays this clip, as the channel may have
 * gone to another sound. The start time stands in when there is no device.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (_clip && AudioDevice::IsPlaying(_channel, *_clip)) AudioDevice::SetVolume(_channel, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  // Sends the unchanged volume again so that muting reaches a sound already playing.
  SetVolume(_volume);
}

void AudioSource::Play() {
  Stop();
  if (!_clip) return;
  _channel = AudioDevice::Play(*_clip, EffectiveVolume(), _loop);
  _playing = true;
  _startTime = world().time().unscaledTime();
  Remember(_clip->name);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
  std::erase_if(_oneShotChannels, [](int ch) { return ch < 0; });
  const int channel = AudioDevice::Play(clip, EffectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f), false);
  if (channel >= 0) _oneShotChannels.push_back(channel);
  Remember(clip.name);
}

void AudioSource::Stop() {
  if (_clip && AudioDevice::IsPlaying(_channel, *_clip)) AudioDevice::Stop(_channel);
  _channel = -1;
  _playing = false;
}

bool AudioSource::isPlaying() const {
  if (!_playing || !_clip) return false;
  if (AudioDevice::isOpen()) return AudioDevice::IsPlaying(_channel, *_clip);
  // A 2 second clip started at 10 reads as playing until 12, a looping one until Stop.
  return _loop || world().time().unscaledTime() - _startTime < static_cast<double>(_clip->length());
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Remember(const std::string& name) {
  constexpr std::size_t kLimit = 32;
  if (_played.size() >= kLimit) _played.erase(_played.begin());
  _played.push_back(name);
}

}  // namespace engine
