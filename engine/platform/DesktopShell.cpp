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
  return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

bool DesktopShell::MinimizeWindow() {
  if (!HasVideo()) return false;
  SDL_Window* window = GameWindow();
  if (window == nullptr) return false;
  SDL_MinimizeWindow(window);
  return true;
}

std::optional<bool> DesktopShell::AskYesNo(std::string_view title, std::string_view question, std::string_view yes,
                                           std::string_view no) {
  if (!HasVideo()) return std::nullopt;
  SDL_Window* window = GameWindow();
  if (window == nullptr) return std::nullopt;
  const std::string titleText(title), questionText(question), yesText(yes), noText(no);
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, noText.c_str()},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yesText.c_str()},
  };
  const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, titleText.c_str(), questionText.c_str(), 2, buttons,
                               nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0) return std::nullopt;
  return chosen == 1;
}

}  // namespace engine
