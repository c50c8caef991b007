/*
 * Forwards clipboard and minimise requests to SDL and reports the outcome as a bool, after
 * checking that SDL's video subsystem is running.
 */
#include "engine/platform/DesktopShell.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

bool HasVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

SDL_Window* GameWindow() {
  if (SDL_Window* focused = SDL_GetKeyboardFocus()) return focused;
  return SDL_GetWindowFromID(1);  // the game opens one window, the first one made
}

}  // namespace

bool DesktopShell::SetClipboardText(std::string_view text) {
  if (!HasVideo()) return false;
  // The copy supplies the terminating zero that a string_view need not have.
  return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

bool DesktopShell::MinimizeWindow() {
  if (!HasVideo()) return false;
  SDL_Window* window = GameWindow();
  if (window == nullptr) return false;
  SDL_MinimizeWindow(window);
  return true;
}

}  // namespace engine
