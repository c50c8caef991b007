// The system's text entry for a focused text field: the on-screen keyboard or input
// method window (SDL text input), and the clipboard. Without a display the clipboard is
// kept inside the program and text entry does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace engine {

class TextEntry {
 public:
  // Asks for typed text; the input method places its window near area (screen pixels,
  // y down).
  static void Start(const Rect& area);
  static void Stop();
  static bool active();

  static std::string ClipboardText();
  static void SetClipboardText(std::string_view text);
};

}  // namespace engine
