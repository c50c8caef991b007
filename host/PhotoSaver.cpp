/*
 * Writes a picture's bytes to a new file in one folder and answers with a host reply. Save checks
 * the folder, the name and the bytes before it touches the disk; then FreePath picks an unused
 * name and the durable write follows.
 */
#include "host/PhotoSaver.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileOps.h"
#include "host/CloudArchive.h"
#include "host/HostReply.h"

namespace host {

std::filesystem::path PhotoSaver::DefaultFolder() {
  // Only an absolute path counts. An unset, empty or relative value falls through to HOME, and
  // then to an empty path, which Save refuses.
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures != nullptr && *pictures == '/') return pictures;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
    return std::filesystem::path(home) / "Pictures";
  return {};
}

std::filesystem::path PhotoSaver::FreePath(std::string_view fileName) const {
  const std::filesystem::path wanted(fileName);
  std::filesystem::path path = _folder / wanted;
  // For "a.png" the tries are "a.png", "a (2).png" and so on up to "a (999).png". If all exist,
  // the last one is returned, so Save has to test the result again.
  for (int copy = 2; std::filesystem::exists(path) && copy < 1000; ++copy)
    path = _folder / (wanted.stem().string() + " (" + std::to_string(copy) + ")" + wanted.extension().string());
  return path;
}

foundation::JRef<foundation::JObject> PhotoSaver::Save(std::string_view fileName,
                                                       const std::vector<std::uint8_t>& image) const {
  if (_folder.empty()) return HostReply::Failure("there is no pictures folder (HOME is not set)");
  if (!CloudArchive::IsPlainFileName(fileName)) return HostReply::Failure("the picture name must be a plain file name");
  if (image.empty()) return HostReply::Failure("the picture is empty");
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  const std::filesystem::path path = FreePath(fileName);
  if (std::filesystem::exists(path)) return HostReply::Failure("no free name for the picture");
  const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
  // An error from creating the folder is still held here; it skips the write and is reported
  // below.
  if (!error) error = engine::FileOps::Posix().WriteDurably(path, bytes);
  if (error) {
    engine::Log::Warning("the picture could not be saved to ", path.string(), ": ", error.message());
    return HostReply::Failure("the picture could not be saved: " + error.message());
  }
  auto reply = HostReply::Success();
  reply->Add("Path", path.string());
  return reply;
}

}  // namespace host
