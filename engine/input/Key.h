// The keys the game reacts to: Back (Escape on a desktop), focus navigation, and the
// editing keys of text fields (the window maps Ctrl+A/C/X/V and Shift+arrows to them).
#pragma once

namespace engine {

enum class Key {
  Back, Up, Down, Left, Right, Enter,
  PageUp, PageDown,
  Backspace, Delete, Home, End, SelectLeft, SelectRight, SelectAll, Copy, Cut, Paste,
};

}  // namespace engine
