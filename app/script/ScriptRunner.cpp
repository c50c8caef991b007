/*
 * Steps a parsed script once per frame and turns its commands into input events or checks on the
 * world. Update first moves a drag in progress, then runs the commands that are due, in list
 * order, until a wait holds them or one fails. Drags and waits outlive the frame that starts them,
 * so each keeps a copy of its command as state for later Updates. Path lookups serve taps, text
 * checks and waits alike, and a failure is final: later Updates do nothing.
 */
#include "app/script/ScriptRunner.h"

#include <algorithm>
#include <deque>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TimeMode.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIPointerRouter.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UIEventSystem.h"

namespace app {

using engine::GameObject;
using engine::Vec2;

namespace {

// The first object named name below root (breadth first), or null.
GameObject* Below(GameObject& root, std::string_view name) {
  // Children are tested as their parent leaves the queue, so a shallower match wins over a deeper
  // one; root itself is never compared.
  std::deque<GameObject*> open{&root};
  while (!open.empty()) {
    GameObject* o = open.front();
    open.pop_front();
    for (std::size_t i = 0; i < o->childCount(); ++i) {
      GameObject* child = o->GetChild(i);
      if (child->name() == name) return child;
      open.push_back(child);
    }
  }
  return nullptr;
}

// A stream prints 5 as "5", where std::to_string would give "5.000000" in the error message.
std::string Seconds(float seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

}  // namespace

// Whether a path names the object or one it lies inside: its last part names the object or
// an ancestor, each part before it an ancestor further up.
bool ScriptRunner::Names(const GameObject& object, std::string_view path) {
  // Matches the path from its last part while climbing the parents; end marks where the unmatched
  // rest stops. For "Main/Money" and an Icon inside Money, Icon is passed over, Money matches and
  // leaves "Main", and the ancestor Main completes the path.
  std::size_t end = path.size();
  for (const GameObject* o = &object; o; o = o->parent()) {
    const std::size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    if (o->name() != path.substr(start, end - start)) continue;
    if (slash == std::string_view::npos) return true;
    end = slash;
  }
  return false;
}

GameObject* ScriptRunner::FindPath(const engine::World& world, std::string_view path) {
  // The world's own lookup of the whole path goes first. Otherwise the parts are resolved one at a
  // time, each taking the first match below the one before, without going back to try a later
  // namesake.
  if (GameObject* exact = world.Find(path)) return exact;
  const std::size_t slash = path.find('/');
  GameObject* at = world.Find(path.substr(0, slash));
  std::size_t start = slash;
  while (at && start != std::string_view::npos) {
    const std::size_t next = path.find('/', start + 1);
    at = Below(*at, path.substr(start + 1, next == std::string_view::npos ? std::string_view::npos : next - start - 1));
    start = next;
  }
  return at;
}

GameObject* ScriptRunner::FindReachable(engine::World& world, std::string_view path) {
  GameObject* first = FindPath(world, path);
  if (!first) return nullptr;
  // A widget counts as reachable once it is active, with no test of its position or of what covers
  // it; only world objects must pass the screen and raycast tests.
  const auto reachable = [&world](GameObject& o) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return false;
    if (o.GetComponent<engine::RectTransform>()) return true;
    const std::optional<Vec2> at = ScreenPointOf(world, o);
    return at && at->x >= 0 && at->y >= 0 && at->x < static_cast<float>(engine::Screen::width()) &&
           at->y < static_cast<float>(engine::Screen::height()) && !engine::UIPointerRouter::Raycast(world, *at);
  };
  if (reachable(*first)) return first;
  // Namesakes are sought only below the object the rest of the path names. A path of one part has
  // no such parent, so its first match is the only candidate.
  const std::size_t slash = path.rfind('/');
  GameObject* parent = slash == std::string_view::npos ? nullptr : FindPath(world, path.substr(0, slash));
  if (!parent) return nullptr;
  std::deque<GameObject*> open{parent};
  while (!open.empty()) {
    GameObject* o = open.front();
    open.pop_front();
    for (std::size_t i = 0; i < o->childCount(); ++i) {
      GameObject* child = o->GetChild(i);
      if (child->name() == path.substr(slash + 1) && reachable(*child)) return child;
      open.push_back(child);
    }
  }
  return nullptr;
}

Vec2 ScriptRunner::ToScreen(Vec2 reference) {
  // Both axes use the width's scale, so shapes keep their proportions, and y is flipped to count
  // from the bottom. On a 540 by 960 screen, (100, 200) becomes (50, 860).
  const float scale = static_cast<float>(engine::Screen::width()) / kReferenceWidth;
  return {reference.x * scale, static_cast<float>(engine::Screen::height()) - reference.y * scale};
}

std::optional<Vec2> ScriptRunner::ScreenPointOf(engine::World& world, GameObject& object) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    engine::UICanvas* canvas = engine::UICanvas::Of(object);
    if (!canvas) return std::nullopt;
    canvas->Layout();  // a headless run draws nothing, so lay out before reading
    return canvas->CanvasToScreen(rect->WorldCenter());
  }
  engine::Camera* camera = engine::Camera::Main(world);
  if (!camera) return std::nullopt;
  return camera->WorldToScreenPoint(object.transform().position());
}

std::optional<std::string> ScriptRunner::TextOf(const GameObject& object) {
  if (const auto* ui = object.GetComponent<engine::UIText>()) return ui->content();
  if (const auto* text = object.GetComponent<engine::TextRenderer>()) return text->text();
  return std::nullopt;
}

void ScriptRunner::Update() {
  if (_failed) return;
  // Before the commands, so that a drag whose time is up has lifted when another drag is due in
  // the same frame.
  if (_dragging) StepDrag();
  const double now = world().time().time() + engine::kTimeEpsilon;
  const auto& commands = script.commands();
  // The order of the tests matters: the wait is checked again after each command, so a wait-for
  // just run can hold the next one or be met within the same frame, and the bounds test guards the
  // index.
  while (!_failed && !(_waiting && StepWait(now)) && _next < commands.size() && commands[_next].at + _delay <= now)
    Run(commands[_next++]);
}

bool ScriptRunner::StepWait(double now) {
  if (FindReachable(world(), _wait.target)) {
    // A wait written for second 5 and met at 8 gives a delay of 3, so a command written for 6 runs
    // at 9. The delay never shrinks: a later wait met at once keeps it.
    _waiting = false;
    // Everything after the wait moves later by the time it took.
    _delay = std::max(_delay, now - engine::kTimeEpsilon - _wait.at);
    return false;
  }
  // The limit counts from the shifted time: written for 5, with a delay of 3 and a limit of 10,
  // the game time is over after 18.
  const bool gameTimeOver = now > _wait.at + _delay + _wait.seconds + 2 * engine::kTimeEpsilon;
  // The smaller of the two: a 10 s wait also needs 10 real seconds before it fails, a 200 s wait
  // only 90.
  const auto realTimeFloor = std::min<std::chrono::duration<double>>(
      kWaitRealTimeFloor, std::chrono::duration<double>(_wait.seconds));
  if (gameTimeOver && std::chrono::steady_clock::now() - _waitStarted >= realTimeFloor)
    Fail(_wait, "\"" + _wait.target + "\" was not shown within " + Seconds(_wait.seconds) + " s");
  // Also true just after Fail, which ends Update's loop.
  return true;
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& why) {
  _failed = true;
  _error = "line " + std::to_string(command.line) + ": " + why;
  engine::Log::Error("the script stops at ", _error);
}

void ScriptRunner::Run(const ScriptCommand& c) {
  engine::InputSystem& input = engine::InputSystem::Of(world());
  // Presses find widgets where they were last laid out, which a headless run (drawing
  // nothing) leaves to whoever asks: lay out every canvas, as a drawn frame would.
  engine::UICanvas::ForEachEnabled(world(), [](engine::UICanvas& canvas) { canvas.Layout(); });
  using Kind = ScriptCommand::Kind;
  switch (c.kind) {
    case Kind::Tap:
      input.InjectTapAtScreen(ToScreen(c.from));
      return;
    case Kind::Key:
      input.PushKey(c.key);
      return;
    case Kind::Wheel:
      input.PushWheel(c.seconds);
      return;
    case Kind::Drag:
      // There is one set of drag state, so drags cannot overlap.
      if (_dragging) return Fail(c, "a drag starts before the one before it ended");
      _dragging = true;
      _drag = c;
      _dragStart = world().time().time();
      // Only the press is sent here; the moves and the lift come from StepDrag in later Updates.
      input.Push({engine::PointerEvent::Kind::Down, ToScreen(c.from), 0});
      return;
    case Kind::Screenshot:
      // An unset callback fails the command just as a failed write does.
      if (!screenshot || !screenshot(c.target)) Fail(c, "the screenshot " + c.target + " could not be written");
      return;
    case Kind::WaitFor:
      _waiting = true;
      _wait = c;
      _waitStarted = std::chrono::steady_clock::now();
      return;
    case Kind::TapOn:
    case Kind::ExpectText:
    case Kind::ExpectFocus:
      break;
  }
  // Handled before the lookup below, since Names climbs from the focused widget: any object
  // matching the path will do, not just the first.
  if (c.kind == Kind::ExpectFocus) {
    const engine::Selectable* focused = engine::UIEventSystem::Of(world()).focus().focused();
    if (!focused || !Names(focused->gameObject(), c.target))
      Fail(c, "the focus is on \"" + (focused ? focused->gameObject().name() : std::string("nothing")) +
                  "\", not in \"" + c.target + "\"");
    return;
  }
  GameObject* target = FindPath(world(), c.target);
  if (!target) return Fail(c, "no object \"" + c.target + "\"");
  // A world object under a widget would give the tap to the widget: a namesake in the open.
  if (c.kind == Kind::TapOn && !target->GetComponent<engine::RectTransform>())
    if (GameObject* open = FindReachable(world(), c.target)) target = open;
  if (c.kind == Kind::TapOn) {
    // When no namesake is reachable, target is still the first match, and the errors here describe
    // that one.
    if (!target->activeInHierarchy()) return Fail(c, "\"" + c.target + "\" is not shown");
    const std::optional<Vec2> at = ScreenPointOf(world(), *target);
    if (!at) return Fail(c, "\"" + c.target + "\" is on no canvas and no camera sees it");
    input.InjectTapAtScreen(*at);
    return;
  }
  const std::optional<std::string> text = TextOf(*target);
  if (!text) return Fail(c, "\"" + c.target + "\" shows no text");
  if (*text != c.text) Fail(c, "\"" + c.target + "\" reads \"" + *text + "\", not \"" + c.text + "\"");
}

void ScriptRunner::StepDrag() {
  engine::InputSystem& input = engine::InputSystem::Of(world());
  const double elapsed = world().time().time() - _dragStart;
  // A drag of zero length is complete at its first step, without dividing by zero; a late frame is
  // capped at 1.
  const float t = _drag.seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / _drag.seconds)) : 1.0f;
  // The finger slows to a stop before it lifts (ease-out): a drag, not a flick.
  const float share = 1 - (1 - t) * (1 - t);
  // Halfway through the time, share is 0.75: a drag from x 100 to 500 is already at 400.
  const Vec2 at = _drag.from + (_drag.to - _drag.from) * share;
  input.Push({engine::PointerEvent::Kind::Move, ToScreen(at), 0});
  if (t < 1) return;
  input.Push({engine::PointerEvent::Kind::Up, ToScreen(_drag.to), 0});
  _dragging = false;
}

}  // namespace app
