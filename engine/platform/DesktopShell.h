// What the desktop around the game offers: the clipboard and minimising the window.
// Both need a window system; without one (headless) they do nothing and say so.
#pragma once

#include <string_view>

namespace engine {

class DesktopShell {
 public:
  // False when there is no clipboard to write to.
  static bool SetClipboardText(std::string_view text);
  // Minimises the game's window; false when there is none.
  static bool MinimizeWindow();
};

}  // namespace engine
