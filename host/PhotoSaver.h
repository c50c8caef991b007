// Saves pictures the game hands over into the player's pictures folder ($XDG_PICTURES_DIR,
// else ~/Pictures), under a plain file name, never over an existing file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "foundation/json/Json.h"

namespace host {

class PhotoSaver {
 public:
  // The folder from the environment (tests pass their own).
  static std::filesystem::path DefaultFolder();
  explicit PhotoSaver(std::filesystem::path folder) : _folder(std::move(folder)) {}

  // {"Status": true, "Path": where} or a failure reply; an existing name gets " (2)", " (3)", ...
  foundation::JRef<foundation::JObject> Save(std::string_view fileName, const std::vector<std::uint8_t>& image) const;

 private:
  std::filesystem::path FreePath(std::string_view fileName) const;

  std::filesystem::path _folder;
};

}  // namespace host
