// What the desktop around the game offers: the clipboard, minimising the window and a
// yes-or-no question in a dialog of the desktop's own. All need a window system; without one (headless) they do nothing and say so.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

class DesktopShell {
 public:
  // False when there is no clipboard to write to.
  static bool SetClipboardText(std::string_view text);
  // Minimises the game's window; false when there is none.
  static bool MinimizeWindow();
  // Asks in a modal message box over the game's window; nothing when there is no window.
  static std::optional<bool> AskYesNo(std::string_view title, std::string_view question, std::string_view yes,
                                      std::string_view no);
};

}  // namespace engine
