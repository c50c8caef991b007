/*
 * Copies the saved game to and from a folder the player chose, with a checksum file beside each
 * archive. Upload writes both files, and Download hands bytes out once the checksum and the format
 * have been verified. Install is a separate step that puts given bytes in place of the store and
 * checks nothing about their content, so it should get what Download verified. Check, Upload and
 * Download answer with a JSON reply, failures included.
 */
#include "host/CloudArchive.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/FileOps.h"
#include "engine/platform/PreferenceFileFormat.h"
#include "engine/platform/Sha256.h"
#include "host/HostReply.h"

namespace host {
namespace {

using foundation::JObject;
using foundation::JRef;

// Empty when the file cannot be opened; a file of zero bytes gives an empty string instead.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Written whole to a temporary file, then renamed over the target.
std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
  // The temporary file lies beside its target, so the rename stays within one file system. The
  // directory is synced last, because the rename itself must also reach the disk.
  engine::FileOps& ops = engine::FileOps::Posix();
  std::filesystem::path temp = file;
  temp += ".tmp";
  if (std::error_code error = ops.WriteDurably(temp, bytes)) return error;
  if (std::error_code error = ops.Rename(temp, file)) return error;
  return ops.SyncDirectory(file.parent_path());
}

std::filesystem::path ChecksumOf(std::filesystem::path archive) {
  archive += CloudArchive::kChecksumSuffix;
  return archive;
}

}  // namespace

CloudArchive::CloudArchive(std::filesystem::path folder) : _folder(std::move(folder)) {}

bool CloudArchive::IsPlainFileName(std::string_view name) {
  // The limit counts bytes, not characters, so a name in UTF-8 may reach it with fewer than 128
  // characters.
  if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
  for (const char c : name) {
    // Without the cast, bytes above 0x7f could be negative and count as control characters. With
    // it, a letter such as "é" (0xC3 0xA9) is accepted.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

// Either returns a path and leaves refusal alone, or returns nothing and sets refusal to the reply
// the caller passes on.
std::optional<std::filesystem::path> CloudArchive::PathOf(std::string_view fileName, JRef<JObject>& refusal) const {
  if (_folder.empty()) {
    refusal = HostReply::Failure("no archive folder was chosen (start the game with --archive-dir DIR)");
    return std::nullopt;
  }
  if (!IsPlainFileName(fileName)) {
    refusal = HostReply::Failure("the archive name must be a plain file name");
    return std::nullopt;
  }
  return _folder / std::string(fileName);
}

JRef<JObject> CloudArchive::Check(std::string_view fileName) const {
  JRef<JObject> reply;
  const auto archive = PathOf(fileName, reply);
  if (!archive) return reply;
  reply = HostReply::Success();
  std::error_code error;
  const bool exists = std::filesystem::is_regular_file(*archive, error);
  reply->Add("Exists", exists);
  // A missing archive is a successful answer with Exists false, and then Size and Time are left
  // out.
  if (!exists) return reply;
  reply->Add("Size", static_cast<std::int64_t>(std::filesystem::file_size(*archive, error)));
  const auto written = std::filesystem::last_write_time(*archive, error);
  // The file clock may count from another epoch, so the time is converted to the system clock
  // before it is given in Unix seconds.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::file_clock::to_sys(written).time_since_epoch());
  reply->Add("Time", static_cast<std::int64_t>(seconds.count()));
  return reply;
}

JRef<JObject> CloudArchive::Upload(std::string_view fileName, const std::filesystem::path& storeFile) const {
  JRef<JObject> reply;
  const auto archive = PathOf(fileName, reply);
  if (!archive) return reply;
  const std::optional<std::string> bytes = ReadFile(storeFile);
  if (!bytes) return HostReply::Failure("there is no saved game to upload yet");
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  // The digest, two spaces and the file name form a line that sha256sum can check.
  const std::string checksum = engine::Sha256::Hex(engine::Sha256::Of(*bytes)) + "  " + std::string(fileName) + "\n";
  if (!error) error = WriteAtomically(*archive, *bytes);
  // The checksum follows the archive. If this step fails after different bytes were written, the
  // older checksum no longer matches and Download refuses the archive.
  if (!error) error = WriteAtomically(ChecksumOf(*archive), checksum);
  if (error) {
    engine::Log::Warning("the saved game could not be exported to ", archive->string(), ": ", error.message());
    return HostReply::Failure("the archive could not be written: " + error.message());
  }
  engine::Log::Info("the saved game was exported to ", archive->string());
  reply = HostReply::Success();
  reply->Add("Size", static_cast<std::int64_t>(bytes->size()));
  return reply;
}

JRef<JObject> CloudArchive::Download(std::string_view fileName, std::string& verified) const {
  JRef<JObject> reply;
  const auto archive = PathOf(fileName, reply);
  if (!archive) return reply;
  const std::optional<std::string> bytes = ReadFile(*archive);
  if (!bytes) return HostReply::Failure("there is no archive of that name");
  const std::optional<std::string> checksum = ReadFile(ChecksumOf(*archive));
  // Takes the text up to the first white space, so the file name after the digest is ignored.
  // Without a checksum file the result is empty, which equals no digest, so the archive is
  // refused.
  const std::string expected = checksum ? checksum->substr(0, checksum->find_first_of(" \t\r\n")) : std::string();
  if (expected != engine::Sha256::Hex(engine::Sha256::Of(*bytes))) {
    engine::Log::Warning("the archive ", archive->string(), " does not match its checksum; nothing was replaced");
    return HostReply::Failure("the archive is damaged (its checksum does not match)");
  }
  std::string problem;
  // The decoded result is not used; decoding just proves that the bytes are a saved game, which a
  // matching checksum cannot show.
  if (!engine::PreferenceFileFormat::Decode(*bytes, problem)) {
    engine::Log::Warning("the archive ", archive->string(), " is not a saved game (", problem, "); nothing was replaced");
    return HostReply::Failure("the archive is not a saved game");
  }
  // Set after both checks, so on a failure the caller's string keeps its old content.
  verified = *bytes;
  return HostReply::Success();
}

// The new bytes are written whole first; the old store gets its second name by a hard
// link, and only then does the rename swap the store, so at every moment a whole store is
// in place and the old one is never without a name.
std::error_code CloudArchive::Install(const std::filesystem::path& storeFile, std::string_view bytes,
                                      std::int64_t unixSeconds, std::filesystem::path& keptAside) {
  engine::FileOps& ops = engine::FileOps::Posix();
  std::filesystem::path temp = storeFile;
  temp += ".import";
  keptAside = storeFile;
  keptAside += std::string(kKeptAsideInfix) + std::to_string(unixSeconds);
  if (std::error_code error = ops.WriteDurably(temp, bytes)) {
    ops.Remove(temp);
    return error;
  }
  std::error_code missing;
  if (!std::filesystem::exists(storeFile, missing)) {
    // With no store yet there is nothing to keep, and the empty path tells the caller so.
    keptAside.clear();
  } else if (std::error_code error = ops.Link(storeFile, keptAside)) {
    ops.Remove(temp);
    return error;
  }
  if (std::error_code error = ops.Rename(temp, storeFile)) {
    ops.Remove(temp);
    // The store was not replaced, so its second name is removed again and the folder is left as it
    // was.
    if (!keptAside.empty()) ops.Remove(keptAside);
    return error;
  }
  // An error from here comes after the swap: the new store is already in place, and keptAside
  // still names the old one if there was one.
  return ops.SyncDirectory(storeFile.parent_path());
}

}  // namespace host
