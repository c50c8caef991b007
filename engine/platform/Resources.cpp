/*
 * Turns a caller's relative path into the bytes of a file in the assets folder. The text of the
 * path is checked first; the file is then matched by name and type or taken exactly, and is
 * checked again with links followed just before it is read. The folder is looked up afresh for
 * each read, from two settings, the environment and the executable's place. The async forms run
 * the same reads as a job handed to the current world.
 */
#include "engine/platform/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct ResourcesState {
  fs::path root;
  fs::path fallbackRoot;
};

// Built on first use, so a root can be set even while other static objects are still being
// initialised.
ResourcesState& State() {
  static ResourcesState state;
  return state;
}

// The error_code overload turns a missing or unreadable path into a plain false instead of an
// exception.
bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(path, error);
}

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

fs::path ExecutableDirectory() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : exe.parent_path();
}

// Listed in order of preference, since the position is the rank: for a text, .json (0) wins over
// .txt (1).
constexpr std::array<std::string_view, 9> kTextExtensions = {".json", ".txt", ".xml", ".csv", ".yaml",
                                                             ".html", ".htm", ".fnt", ".bytes"};
constexpr std::array<std::string_view, 2> kBinaryExtensions = {".bytes", ".bin"};

// How well a file's extension fits the asked type: lower is better, nothing when it does not fit.
std::optional<std::size_t> ExtensionRank(Resources::Type type, const std::string& extension) {
  const auto rankIn = [&](const auto& list) -> std::optional<std::size_t> {
    const auto it = std::find(list.begin(), list.end(), extension);
    if (it == list.end()) return std::nullopt;
    return static_cast<std::size_t>(std::distance(list.begin(), it));
  };
  switch (type) {
    case Resources::Type::Text: return rankIn(kTextExtensions);
    case Resources::Type::Binary: return rankIn(kBinaryExtensions);
    // Any accepts every extension: a known text one keeps its rank and the rest share 9, so .json
    // beats .png, yet a lone .png is still found.
    case Resources::Type::Any: return rankIn(kTextExtensions).value_or(kTextExtensions.size());
  }
  return std::nullopt;
}

// The path inside the assets folder that a caller's relative path names, or nothing when
// the path is malformed or would leave the folder. The file need not exist.
std::optional<fs::path> InsideRoot(std::string_view path) {
  if (path.empty()) return std::nullopt;
  if (path.find('\0') != std::string_view::npos) {
    Log::Warning("resources: refused a path holding a NUL character");
    return std::nullopt;
  }
  const fs::path relative(path);
  bool escapes = relative.has_root_name() || relative.has_root_directory();
  // A ".." part is refused wherever it stands, so "en/../language.txt" gives nothing although it
  // would end inside the folder.
  for (const fs::path& part : relative) escapes = escapes || part == "..";
  if (escapes) {
    Log::Warning("resources: refused a path outside the assets folder: ", path);
    return std::nullopt;
  }
  const fs::path root = Resources::Root();
  if (root.empty()) return std::nullopt;
  return (root / relative).lexically_normal();
}

// Whether an existing file really lies in the assets folder once links are followed.
bool StaysInsideRoot(const fs::path& file) {
  std::error_code error;
  const fs::path realFile = fs::canonical(file, error);
  if (error) return false;
  const fs::path realRoot = fs::canonical(Resources::Root(), error);
  if (error) return false;
  const auto rootEnd = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end()).first;
  if (rootEnd == realRoot.end()) return true;
  Log::Warning("resources: refused a link leading outside the assets folder: ", file.string());
  return false;
}

Resources::Content ReadWhole(const fs::path& file) {
  if (!StaysInsideRoot(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("resources: cannot open ", file.string());
    return std::nullopt;
  }
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    Log::Warning("resources: cannot read ", file.string());
    return std::nullopt;
  }
  return content;
}

// The file a resource name stands for: the name itself when it is a file of a fitting
// kind, else the best-fitting file in its folder whose name without extension matches.
std::optional<fs::path> FindNamed(const fs::path& full, Resources::Type type) {
  // An exact name of a fitting kind wins before the folder is searched.
  if (IsRegularFile(full) && ExtensionRank(type, full.extension().string())) return full;
  const fs::path folder = full.parent_path();
  if (!IsDirectory(folder)) return std::nullopt;
  std::optional<fs::path> best;
  std::size_t bestRank = 0;
  std::error_code error;
  // Stepped by hand: the range form throws when a step fails, and a read must never throw.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& candidate = it->path();
    // Only the last extension is dropped: the name "menu.v2" finds menu.v2.json, whose stem is
    // "menu.v2", while "menu" does not.
    if (candidate.stem() != full.filename() || !IsRegularFile(candidate)) continue;
    const auto rank = ExtensionRank(type, candidate.extension().string());
    if (!rank) continue;
    // A directory yields its entries in no fixed order, so equal ranks are settled by the smaller
    // path; the same folder then gives the same file each time.
    if (!best || *rank < bestRank || (*rank == bestRank && candidate < *best)) {
      best = candidate;
      bestRank = *rank;
    }
  }
  return best;
}

}  // namespace

void Resources::SetRoot(fs::path root) { State().root = std::move(root); }
void Resources::SetFallbackRoot(fs::path root) { State().fallbackRoot = std::move(root); }

// A setting that names no existing directory is passed over without a warning, and the next
// candidate is tried.
fs::path Resources::Root() {
  const ResourcesState& state = State();
  if (IsDirectory(state.root)) return state.root;
  if (const char* env = std::getenv("BISTRO_ASSETS"); env != nullptr && IsDirectory(env)) return env;
  if (const fs::path nextToProgram = ExecutableDirectory() / "assets"; IsDirectory(nextToProgram))
    return nextToProgram;
  if (IsDirectory(state.fallbackRoot)) return state.fallbackRoot;
  return {};
}

Resources::Content Resources::Load(std::string_view path, Type type) {
  const auto full = InsideRoot(path);
  if (!full) return std::nullopt;
  const auto file = FindNamed(*full, type);
  if (!file) return std::nullopt;
  return ReadWhole(*file);
}

Resources::Content Resources::ReadAsset(std::string_view path) {
  const auto full = InsideRoot(path);
  if (!full || !IsRegularFile(*full)) return std::nullopt;
  return ReadWhole(*full);
}

void Resources::LoadAsync(std::string_view path, Type type, Callback onDone) {
  // The path is copied because the caller's view may be gone when the job runs. With an empty
  // onDone the read is still made and its result dropped.
  Schedule([path = std::string(path), type, onDone = std::move(onDone)] {
    Content content = Load(path, type);
    if (onDone) onDone(std::move(content));
  });
}

void Resources::ReadAssetAsync(std::string_view path, Callback onDone) {
  Schedule([path = std::string(path), onDone = std::move(onDone)] {
    Content content = ReadAsset(path);
    if (onDone) onDone(std::move(content));
  });
}

// Without a world the job runs before Schedule returns, so onDone can be called while the caller
// is still inside LoadAsync or ReadAssetAsync.
void Resources::Schedule(std::function<void()> job) {
  if (World* world = World::Current()) {
    world->Post(std::move(job));
  } else {
    job();
  }
}

}  // namespace engine
