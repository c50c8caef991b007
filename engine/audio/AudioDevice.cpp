/*
 * Plays clips through SDL_mixer, with one process-wide State behind the static methods. Open has
 * to succeed before Play does anything but return -1. A clip is converted to a mixer chunk the
 * first time it is played, and the chunk is reused until Close frees it. Callers hold the channel
 * number from Play and pass it to the other methods.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
  bool open = false;
  bool triedAndFailed = false;
  bool paused = false;  // kept without a device too, so a device opened later starts paused
  // Keyed by the clip's address, so a clip must stay in place, unchanged, while its chunk is
  // cached. A null chunk records a failed load, which keeps the warning from repeating at each
  // play.
  std::map<const AudioClip*, Mix_Chunk*> chunks;
};

State& Device() {
  static State state;
  return state;
}

Mix_Chunk* ChunkOf(const AudioClip& clip) {
  State& s = Device();
  if (auto it = s.chunks.find(&clip); it != s.chunks.end()) return it->second;
  const std::vector<std::uint8_t> wav = clip.ToWav();
  // The mixer decodes into its own buffer, so wav may go when this function returns; the final 1
  // makes it close the SDL_RWops too.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) Log::Warning("cannot load the sound \"", clip.name, "\" (", Mix_GetError(), ")");
  s.chunks.emplace(&clip, chunk);
  return chunk;
}

// The mixer's full volume is 128, so 0.5 gives 64; values outside 0 to 1 are clamped.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool AudioDevice::Open() {
  State& s = Device();
  if (s.open) return true;
  // One failed attempt is final: later calls return at once without asking SDL or logging again.
  if (s.triedAndFailed) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Info("no sound device (", SDL_GetError(), "); the game is silent");
    s.triedAndFailed = true;
    return false;
  }
  Mix_AllocateChannels(32);
  s.open = true;
  return true;
}

void AudioDevice::Close() {
  State& s = Device();
  if (!s.open) return;
  // Channels stop before their chunks are freed, so none is left playing released memory.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : s.chunks)
    if (chunk) Mix_FreeChunk(chunk);
  s.chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool AudioDevice::isOpen() { return Device().open; }

bool AudioDevice::isPaused() { return Device().paused; }

int AudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  if (!Device().open) return -1;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return -1;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return channel;
  // Set on each play because a channel keeps the volume of the sound it played before.
  Mix_Volume(channel, MixVolume(volume));
  // Mix_Pause holds only the channels playing at the time: a sound started while the
  // application is in the background waits, paused, until it comes back.
  if (Device().paused) Mix_Pause(channel);
  return channel;
}

void AudioDevice::SetVolume(int channel, float volume) {
  if (Device().open && channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void AudioDevice::Stop(int channel) {
  if (Device().open && channel >= 0) Mix_HaltChannel(channel);
}

bool AudioDevice::IsPlaying(int channel, const AudioClip& clip) {
  State& s = Device();
  if (!s.open || channel < 0) return false;
  auto it = s.chunks.find(&clip);
  // Channel numbers are reused, so the channel must also still hold this clip's chunk. A paused
  // channel counts as playing.
  return it != s.chunks.end() && Mix_Playing(channel) && Mix_GetChunk(channel) == it->second;
}

void AudioDevice::PauseAll(bool paused) {
  Device().paused = paused;
  if (!Device().open) return;
  if (paused) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}

}  // namespace engine
