// Where the window was and how it was shown — position, size, full screen — kept in the
// plain preference store so the next run opens it the same way.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class PreferenceStore;

struct WindowGeometry {
  static constexpr std::string_view kXKey = "window_x";
  static constexpr std::string_view kYKey = "window_y";
  static constexpr std::string_view kWidthKey = "window_width";
  static constexpr std::string_view kHeightKey = "window_height";
  static constexpr std::string_view kFullscreenKey = "window_fullscreen";
  // Sizes outside these bounds, or positions beyond kMaxOffset, are not a window anyone had.
  static constexpr int kMinWidth = 180, kMinHeight = 320, kMaxSide = 16384, kMaxOffset = 65536;

  int x = 0, y = 0;  // the top-left corner of the windowed window, in desktop points
  int width = 540, height = 960;
  bool fullscreen = false;

  // The remembered geometry; nothing when none was stored or (with a warning) when a part
  // is missing, unreadable or out of bounds.
  static std::optional<WindowGeometry> Load(const PreferenceStore& store);
  void Save(PreferenceStore& store) const;

  bool operator==(const WindowGeometry&) const = default;
};

}  // namespace engine
