/*
 * Finds an ad image's bytes on disk or downloads them, and hands them to a callback. Load does not
 * store what it downloads: the caller passes the bytes to Save, or calls Forget when a cached file
 * proves unusable. All three build the file name through CacheFile, so the texture path and
 * address must be the same in each call.
 */
#include "client/ads/AdImageCache.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "client/ads/AdPicture.h"
#include "engine/core/Log.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FileOps.h"
#include "engine/platform/WebRequests.h"

namespace GameClient {
namespace {

// The size is checked before reading, so an oversized file never reaches memory. The streambuf
// iterators leave the stream's flags alone, so the later test catches a file that did not open.
bool ReadFile(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  std::error_code code;
  const std::uintmax_t size = std::filesystem::file_size(file, code);
  if (code || size > AdPicture::kMaxBytes) {
    error = code ? code.message() : "the cached file is larger than " + std::to_string(AdPicture::kMaxBytes) + " bytes";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = "the cached file cannot be read";
    return false;
  }
  return true;
}

}  // namespace

std::string AdImageCache::TexturePath(int id) {
  return (engine::DataDirectory::Path() / kFolder / std::to_string(id)).string();
}

// The cast to an unsigned byte gives bytes above 127 the same value whether char is signed or not,
// and the unsigned product wraps at 32 bits; stored file names depend on both.
std::uint32_t AdImageCache::StableHash(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

// The hash is appended with no separator: a path ending in "ADImages/7" with hash 123 becomes
// "ADImages/7123", a file directly in the folder.
std::filesystem::path AdImageCache::CacheFile(const std::string& texturePath, std::string_view url) {
  return std::filesystem::path(texturePath + std::to_string(StableHash(url)));
}

bool AdImageCache::IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// On a cache hit or a refused address onDone runs before Load returns, so the caller must be ready
// for it by then.
void AdImageCache::Load(const std::string& texturePath, const std::string& url, std::function<void(const AdDownload&)> onDone) {
  const std::filesystem::path file = CacheFile(texturePath, url);
  AdDownload cached;
  cached.fromCache = true;
  std::error_code exists;
  if (std::filesystem::is_regular_file(file, exists)) {
    if (ReadFile(file, cached.bytes, cached.error)) {
      onDone(cached);
      return;
    }
    engine::Log::Warning("the cached ad image ", file.string(), " cannot be used (", cached.error, "); downloading it");
  }
  if (!IsWebAddress(url)) {
    onDone(AdDownload{"the image address is not http or https: " + url, {}, false});
    return;
  }
  engine::WebRequestLimits limits;
  limits.maxAnswerBytes = AdPicture::kMaxBytes;
  engine::WebRequests::Current().Get(
      url,
      [onDone = std::move(onDone)](const engine::WebResponse& response) {
        // The body is passed on only for a successful response, so the text of an error page is
        // never taken for an image.
        onDone(AdDownload{response.error, response.Ok() ? response.body : std::string(), false});
      },
      limits);
}

bool AdImageCache::Save(const std::string& texturePath, std::string_view url, std::string_view bytes) {
  const std::filesystem::path file = CacheFile(texturePath, url);
  std::error_code code;
  // An existing file counts as success, and its content is not compared with the bytes.
  if (std::filesystem::exists(file, code)) return true;
  std::filesystem::create_directories(file.parent_path(), code);
  // Written aside and renamed, so a run stopped half-way never leaves a cut file behind.
  const std::filesystem::path partial = file.string() + ".part";
  engine::FileOps& ops = engine::FileOps::Posix();
  // This overwrites any error from making the folder, which then shows up as a failed write.
  code = ops.WriteDurably(partial, bytes);
  if (!code) code = ops.Rename(partial, file);
  if (code) {
    ops.Remove(partial);
    engine::Log::Warning("the ad image could not be cached as ", file.string(), " (", code.message(), ")");
    return false;
  }
  return true;
}

void AdImageCache::Forget(const std::string& texturePath, std::string_view url) {
  std::error_code code;
  std::filesystem::remove(CacheFile(texturePath, url), code);
}

}  // namespace GameClient
