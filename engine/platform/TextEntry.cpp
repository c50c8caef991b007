/*
 * Passes text entry and clipboard calls to SDL when its video subsystem is running, and otherwise
 * keeps the clipboard in a process-wide state; the active flag is kept there in both cases.
 */
#include "engine/platform/TextEntry.h"

#include <SDL.h>

namespace engine {
namespace {

bool HasDisplay() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

struct State {
  bool active = false;
  std::string clipboard;  // without a display
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void TextEntry::Start(const Rect& area) {
  Shared().active = true;
  if (!HasDisplay()) return;
  // SDL takes whole pixels, so the casts drop the fraction: 10.9 becomes 10.
  SDL_Rect r{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width), static_cast<int>(area.height)};
  SDL_SetTextInputRect(&r);
  SDL_StartTextInput();
}

void TextEntry::Stop() {
  Shared().active = false;
  if (HasDisplay()) SDL_StopTextInput();
}

bool TextEntry::active() { return Shared().active; }

std::string TextEntry::ClipboardText() {
  if (!HasDisplay()) return Shared().clipboard;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL hands over its own allocation, which must go back through SDL_free once copied.
  SDL_free(text);
  return copy;
}

void TextEntry::SetClipboardText(std::string_view text) {
  if (!HasDisplay()) {
    Shared().clipboard = std::string(text);
    return;
  }
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  SDL_SetClipboardText(copy.c_str());
}

}  // namespace engine
