// A script of player actions on the game clock, one per line:
//   at SECONDS tap X Y                 a tap at a point of the 1080-wide reference screen
//   at SECONDS tap-on "PATH"           a tap on the middle of a named object
//   at SECONDS key NAME                Enter, Back, Up, Down, Left, Right, PageUp, PageDown
//   at SECONDS drag X1 Y1 X2 Y2 SECS   a finger drawn from one point to another, slowing
//                                      to a stop before it lifts (so the camera does not glide on)
//   at SECONDS wheel NOTCHES           the mouse wheel (positive: away from the player)
//   at SECONDS screenshot FILE         what the screen shows, as a PNG
//   at SECONDS expect-text "PATH" "T"  the object's text must read T, else the run fails
//   at SECONDS wait-for "PATH" SECS    holds the commands after it until the object is
//                                      shown (at most SECS, else the run fails); the
//                                      commands after it move later by the time waited
//   at SECONDS expect-focus "PATH"     the keys' focus must be on the object or inside it
// Points are reference-screen pixels from the top-left corner (x 0..1080, y down). A PATH
// names objects nested in that order, each part a name found anywhere below the one
// before ("Main/Money"). Blank lines and lines starting with # are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

namespace app {

struct ScriptCommand {
  enum class Kind { Tap, TapOn, Key, Drag, Wheel, Screenshot, ExpectText, WaitFor, ExpectFocus };
  int line = 0;
  double at = 0;
  Kind kind = Kind::Tap;
  engine::Vec2 from, to;  // reference-screen points
  float seconds = 0;      // a drag's length; a wheel's notches; a wait's limit
  engine::Key key = engine::Key::Enter;
  std::string target;  // a path, or the screenshot's file
  std::string text;    // the expected text
};

class Script {
 public:
  // The commands in time order (lines of equal time keep their order), or an error
  // naming the line ("line 3: unknown command 'jump'").
  static Script Parse(std::string_view text);
  static Script Load(const std::string& file);

  bool ok() const { return _error.empty(); }
  const std::string& error() const { return _error; }
  const std::vector<ScriptCommand>& commands() const { return _commands; }
  // When the last command is done (a drag's end included; waits taken as not waiting).
  double endTime() const;

  static std::optional<engine::Key> KeyNamed(std::string_view name);

 private:
  std::vector<ScriptCommand> _commands;
  std::string _error;
};

}  // namespace app
