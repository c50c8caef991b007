// The game's sounds by resource path, synthesised on first use: the effects "Audio/tip",
// "Audio/speedup", "Audio/seat", "Audio/btndown" and the pieces of the music list.
#pragma once

#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioLibrary {
 public:
  // The clip at that path, or null (logged once) when there is none.
  static const AudioClip* Load(std::string_view path);
  // The resource paths of the music pieces.
  static std::span<const std::string_view> MusicList();
  static bool Contains(std::string_view path);
};

}  // namespace engine
