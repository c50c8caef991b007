// Plays a Script on the game clock through the same input path as a finger, a mouse or a
// remote (the input system's raw events): each command runs in the first frame at or
// after its time. A target that does not exist (or is not shown), an unreadable text or a
// text that differs stops the run with the command's line number. A wait holds the
// commands after it until its target is shown, and they run that much later.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/script/Script.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace app {

class ScriptRunner : public engine::Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  // A wait gives up only once as many real seconds have passed too (up to this many): a
  // headless run races through game seconds, while a reply from the services takes its real
  // time on a busy machine (an account's password hash alone takes seconds in a sanitizer build).
  static constexpr std::chrono::seconds kWaitRealTimeFloor{90};

  Script script;
  // Writes what the screen shows to a file; false when it could not.
  std::function<bool(const std::string&)> screenshot;

  // Every command has run (or one failed).
  bool finished() const { return _failed || (_next >= script.commands().size() && !_dragging && !_waiting); }
  bool failed() const { return _failed; }
  const std::string& error() const { return _error; }

  // The object at a path whose parts name objects nested in that order, or null.
  static engine::GameObject* FindPath(const engine::World& world, std::string_view path);
  // The first object at the path a finger can reach now: shown and, for a world object,
  // on the screen with no widget over it (tip piles under the restaurant list are passed
  // over for their namesakes in the open); null when there is none.
  static engine::GameObject* FindReachable(engine::World& world, std::string_view path);
  static bool Names(const engine::GameObject& object, std::string_view path);
  // Where an interface widget's middle, or a world object, lies on the screen (pixels).
  static std::optional<engine::Vec2> ScreenPointOf(engine::World& world, engine::GameObject& object);
  // A reference-screen point (1080 wide, from the top-left, y down) in screen pixels.
  static engine::Vec2 ToScreen(engine::Vec2 reference);
  // The text an object shows (an interface or world text), or none.
  static std::optional<std::string> TextOf(const engine::GameObject& object);

 protected:
  void Update() override;

 private:
  void Run(const ScriptCommand& command);
  void StepDrag();
  // Whether the wait in progress is still on (false once its target is shown, or it failed).
  bool StepWait(double now);
  void Fail(const ScriptCommand& command, const std::string& why);

  std::size_t _next = 0;
  bool _failed = false;
  std::string _error;
  // The drag in progress.
  bool _dragging = false;
  ScriptCommand _drag;
  double _dragStart = 0;
  // The wait in progress, and how much later than written the commands now run.
  bool _waiting = false;
  ScriptCommand _wait;
  std::chrono::steady_clock::time_point _waitStarted;
  double _delay = 0;
};

}  // namespace app
