// The sound output (SDL_mixer): clips play on channels mixed by the sound card.
// Without a sound device, or before Open, every call is silently a no-op.
#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
 public:
  // Opens the output; false (logged once) when there is none, and sounds stay silent.
  static bool Open();
  static void Close();
  static bool isOpen();

  // Starts the clip on a free channel at volume 0..1; the channel, or -1 when silent.
  static int Play(const AudioClip& clip, float volume, bool loop);
  static void SetVolume(int channel, float volume);
  static void Stop(int channel);
  // Whether the channel is still playing that clip.
  static bool IsPlaying(int channel, const AudioClip& clip);
  // Holds every sound, including those started while held, until released (the
  // application in the background).
  static void PauseAll(bool paused);
  static bool isPaused();
};

}  // namespace engine
