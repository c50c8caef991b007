// The image cache of house ads under the data directory: the file of an image is the ad's
// cache path ("<data>/ADImages/<ID>") followed by a hash of the image address, so an ad's
// images lie together and survive restarts. The hash is FNV-1a (32 bits, in decimal),
// the same on every run and machine.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace GameClient {

struct AdDownload {
  std::string error;  // empty when bytes hold the image file
  std::string bytes;
  bool fromCache = false;
};

class AdImageCache {
 public:
  static constexpr const char* kFolder = "ADImages";

  // "<data directory>/ADImages/<id>".
  static std::string TexturePath(int id);
  static std::uint32_t StableHash(std::string_view text);
  static std::filesystem::path CacheFile(const std::string& texturePath, std::string_view url);

  // The cached file when there is one (at once), else the address downloaded on the frame
  // loop (only http and https; the size capped). onDone is called exactly once.
  static void Load(const std::string& texturePath, const std::string& url, std::function<void(const AdDownload&)> onDone);
  // Writes the bytes unless the file exists already (the folder made first); false when it
  // could not be written (logged).
  static bool Save(const std::string& texturePath, std::string_view url, std::string_view bytes);
  // Removes a cached file found damaged, so the next load downloads it again.
  static void Forget(const std::string& texturePath, std::string_view url);

  static bool IsWebAddress(std::string_view url);
};

}  // namespace GameClient
