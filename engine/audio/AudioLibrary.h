// The sounds by resource path ("Audio/tip"): each is made by the maker registered for its
// path, on first use, and kept for the rest of the run. The game registers its own sounds;
// the engine names none.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
 public:
  using Maker = std::function<AudioClip()>;

  // Makes the clip at `path` with `maker` when it is first loaded; a path already
  // registered keeps its first maker (registering twice is harmless).
  static void Register(std::string path, Maker maker);
  // The clip at that path, or null (logged once per path) when there is none.
  static const AudioClip* Load(std::string_view path);
  static bool Contains(std::string_view path);
};

}  // namespace engine
