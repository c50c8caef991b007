/*
 * Makes sounds on demand and caches them. Registering stores only a maker; loading looks among the
 * made clips first, then runs the maker and keeps its result. Clips are never erased, so the
 * pointers handed out stay valid for the rest of the run.
 */
#include "engine/audio/AudioLibrary.h"

#include <map>
#include <memory>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Library {
  std::map<std::string, AudioLibrary::Maker, std::less<>> makers;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> made;
  std::set<std::string, std::less<>> reported;  // missing paths already logged
};

Library& Shared() {
  static Library library;
  return library;
}

}  // namespace

// An empty maker is dropped and leaves the path as it was.
void AudioLibrary::Register(std::string path, Maker maker) {
  if (maker) Shared().makers.try_emplace(std::move(path), std::move(maker));
}

const AudioClip* AudioLibrary::Load(std::string_view path) {
  Library& library = Shared();
  if (auto it = library.made.find(path); it != library.made.end()) return it->second.get();
  auto maker = library.makers.find(path);
  if (maker == library.makers.end()) {
    if (library.reported.insert(std::string(path)).second) Log::Warning("no sound \"", path, "\"; it is skipped");
    return nullptr;
  }
  auto& clip = library.made[std::string(path)];
  clip = std::make_unique<AudioClip>(maker->second());
  // The path replaces whatever name the maker gave.
  clip->name = std::string(path);
  return clip.get();
}

bool AudioLibrary::Contains(std::string_view path) { return Shared().makers.contains(path); }

}  // namespace engine
