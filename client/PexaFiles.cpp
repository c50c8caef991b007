/*
 * Finds, reads and replaces small files in one folder tree, holding nothing in memory but two root
 * paths. Log files are named by number and that number gives their order: NewLogFile picks a free
 * one, LogFiles lists them and NumberOf decides which names count. MakeFolders is the step here
 * that creates the folders, so it comes before the first Write.
 */
#include "client/PexaFiles.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/FileOps.h"

namespace GameClient {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// _events is built from _root, so _root must stay declared before it in the class.
PexaFiles::PexaFiles(fs::path dataDirectory) : _root(std::move(dataDirectory) / "pexa"), _events(_root / "event") {}

void PexaFiles::MakeFolders() const {
  std::error_code error;
  fs::create_directories(_events, error);
  if (error) engine::Log::Error("[PexaCenter] cannot make ", _events.string(), ": ", error.message());
}

std::int64_t PexaFiles::NumberOf(const fs::path& file) {
  const std::string name = file.filename().string();
  std::int64_t number = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name has to be digits: "12.tmp" stops at the dot, so leftover temporaries are not
  // taken for logs. A number too large for 64 bits also gives -1.
  if (error != std::errc() || end != name.data() + name.size() || name.empty() || number < 0) return -1;
  return number;
}

std::vector<std::int64_t> PexaFiles::LogFiles() const {
  std::vector<std::int64_t> numbers;
  std::error_code error;
  for (fs::directory_iterator it(_events, error), end; !error && it != end; it.increment(error)) {
    const std::int64_t number = NumberOf(it->path());
    if (number >= 0 && it->is_regular_file()) numbers.push_back(number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

fs::path PexaFiles::NewLogFile(std::int64_t time) const {
  // With 1000 and 1001 taken, time 1000 gives 1002. Nothing is created, so a second call before
  // the file is written returns the same path.
  std::int64_t number = time;
  while (Exists(LogFile(number))) ++number;
  return LogFile(number);
}

foundation::JRef<foundation::JObject> PexaFiles::ReadObject(const fs::path& file) const {
  return foundation::JObject::OptParse(ReadText(file));
}

foundation::JRef<foundation::JArray> PexaFiles::ReadArray(const fs::path& file) const {
  return foundation::JArray::OptParse(ReadText(file));
}

bool PexaFiles::Write(const fs::path& file, std::string_view text) const {
  engine::FileOps& ops = engine::FileOps::Posix();
  const fs::path temporary = file.string() + ".tmp";
  std::error_code error = ops.WriteDurably(temporary, text);
  if (!error) error = ops.Rename(temporary, file);
  // The rename itself is durable only once the folder is synced. If this step fails, the result is
  // false although the new content is already in place.
  if (!error) error = ops.SyncDirectory(file.parent_path());
  if (!error) return true;
  ops.Remove(temporary);
  engine::Log::Error("[PexaCenter] cannot write ", file.string(), ": ", error.message());
  return false;
}

bool PexaFiles::Write(const fs::path& file, const foundation::JToken& json) const {
  return Write(file, json.ToString());
}

void PexaFiles::Remove(const fs::path& file) const {
  if (const std::error_code error = engine::FileOps::Posix().Remove(file))
    engine::Log::Error("[PexaCenter] cannot delete ", file.string(), ": ", error.message());
}

bool PexaFiles::Exists(const fs::path& file) const {
  std::error_code error;
  return fs::exists(file, error);
}

}  // namespace GameClient
