/*
 * Keeps a window geometry as five decimal strings in a preference store. Save writes every part
 * and Load takes them back all or nothing, so a partly valid record never yields a mixed geometry.
 */
#include "engine/display/WindowGeometry.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

std::optional<int> ReadInt(const PreferenceStore& store, std::string_view key, int lowest, int highest) {
  const std::string text = store.GetString(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number inside the inclusive bounds: "540px" stops before the end
  // and is refused, as is a value too large for an int.
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<WindowGeometry> WindowGeometry::Load(const PreferenceStore& store) {
  // Having neither size key means nothing was stored, which is no cause for a warning. With just
  // one of them the checks below fail and do warn.
  if (!store.HasKey(kWidthKey) && !store.HasKey(kHeightKey)) return std::nullopt;
  // Negative offsets are valid: a display left of the main one can put a window at -1920.
  const auto x = ReadInt(store, kXKey, -kMaxOffset, kMaxOffset);
  const auto y = ReadInt(store, kYKey, -kMaxOffset, kMaxOffset);
  const auto width = ReadInt(store, kWidthKey, kMinWidth, kMaxSide);
  const auto height = ReadInt(store, kHeightKey, kMinHeight, kMaxSide);
  const auto fullscreen = ReadInt(store, kFullscreenKey, 0, 1);
  if (!x || !y || !width || !height || !fullscreen) {
    Log::Warning("the remembered window geometry cannot be used (a part is missing or out of bounds); "
                 "the window opens at its default place and size");
    return std::nullopt;
  }
  return WindowGeometry{*x, *y, *width, *height, *fullscreen == 1};
}

void WindowGeometry::Save(PreferenceStore& store) const {
  store.SetString(kXKey, std::to_string(x));
  store.SetString(kYKey, std::to_string(y));
  store.SetString(kWidthKey, std::to_string(width));
  store.SetString(kHeightKey, std::to_string(height));
  store.SetString(kFullscreenKey, fullscreen ? "1" : "0");
}

}  // namespace engine
