// What the desktop host needs from the program around it: the game's quit path, the
// window, the clipboard, a restart that installs an imported saved game, and the clock.
// Anything left empty has a plain default (see DesktopHost).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace host {

struct HostHooks {
  // Ends the game cleanly (the store written out).
  std::function<void()> quit;
  // Sends the window to the background; false when there is none.
  std::function<bool()> minimise;
  std::function<bool(std::string_view text)> setClipboard;
  // Starts the game again from its first scene, running `install` once nothing of the
  // running game can write to the store any more.
  std::function<void(std::function<void()> install)> restartWith;
  // Unix milliseconds.
  std::function<std::int64_t()> nowMillis;
};

}  // namespace host
