/*
 * Turns queued raw input into gesture, key and wheel notices once per frame. The Push and Inject
 * methods only append to the queue; ProcessFrame, run in the input phase, drains it in order and
 * then reports the frame's net movement. Pointer handling shares one touch state: a press resets
 * it, movement past the slop fixes it as a drag or swipe, and the release chooses the closing
 * notice from that mode.
 */
#include "engine/input/InputSystem.h"

#include <exception>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace engine {
namespace {
constexpr const char* kObjectName = "[InputSystem]";
}  // namespace

InputSystem& InputSystem::Of(World& world) {
  if (GameObject* holder = world.persistentScene().Find(kObjectName))
    if (auto* system = holder->GetComponent<InputSystem>()) return *system;
  GameObject& holder = world.CreateObject(kObjectName);
  world.DontDestroyOnLoad(holder);
  return holder.AddComponent<InputSystem>();
}

void InputSystem::Awake() {
  // Held as a member, the subscription removes this handler with the component, so the captured
  // pointer cannot outlive it.
  _inputPhase = world().AddPhaseHandler(FramePhase::Input, [this] { ProcessFrame(); });
}

void InputSystem::Push(const PointerEvent& event) { _queue.push_back({Queued::Kind::Pointer, event, Key::Back, {}, {}, 0}); }
void InputSystem::PushKey(Key key) { _queue.push_back({Queued::Kind::Key, {}, key, {}, {}, 0}); }
void InputSystem::PushWheel(float notches) {
  _queue.push_back({Queued::Kind::Wheel, {}, Key::Back, {}, {}, 0});
  // The notches travel in the otherwise unused pointer position; ProcessFrame reads them back from
  // its y.
  _queue.back().pointer.position = {0, notches};
}
void InputSystem::InjectTap(GameObject& target) { _queue.push_back({Queued::Kind::ForcedTap, {}, Key::Back, &target, {}, 0}); }
void InputSystem::PushText(std::string text) { _queue.push_back({Queued::Kind::Text, {}, Key::Back, {}, std::move(text), 0}); }
void InputSystem::PushComposition(std::string text, int cursor) {
  _queue.push_back({Queued::Kind::Composition, {}, Key::Back, {}, std::move(text), cursor});
}

void InputSystem::InjectTapAt(Vec3 worldPoint) {
  InjectTapAtScreen(Camera::MainProjection(world()).WorldToScreen(worldPoint.xy()));
}

void InputSystem::InjectTapAtScreen(Vec2 screen) {
  Push({PointerEvent::Kind::Down, screen, 0});
  Push({PointerEvent::Kind::Up, screen, 0});
}

GameObject* InputSystem::Pick(Vec2 worldPoint) const {
  GameObject* best = nullptr;
  std::tuple<int, int> bestKey{-1, 0};
  for (Collider2D* c : Collider2D::Enabled(world())) {
    if (!c->OverlapPoint(worldPoint)) continue;
    GameObject& object = c->gameObject();
    const Drawable* look = object.GetComponent<Drawable>();
    if (!look) look = object.GetComponentInChildren<Drawable>();
    // Layer is compared before order, so (1, 0) beats (0, 99). An object with no drawable on
    // itself or its children ranks as (-1, 0).
    const std::tuple<int, int> key = look ? std::tuple{look->sortingLayerID(), look->sortingOrder()} : std::tuple{-1, 0};
    if (!best || key >= bestKey) {  // ties go to the collider enabled last
      best = &object;
      bestKey = key;
    }
  }
  return best;
}

float InputSystem::FrameSeconds() const { return world().time().unscaledDeltaTime(); }

void InputSystem::ProcessFrame() {
  // Swapping first lets handlers push new input during the loop without disturbing the iteration;
  // it waits in _queue for the next pass.
  _processing.swap(_queue);
  for (const Queued& q : _processing) {
    switch (q.kind) {
      case Queued::Kind::Key: HandleKey(q.key); break;
      case Queued::Kind::ForcedTap: HandleForcedTap(q.target.get()); break;
      case Queued::Kind::Wheel: HandleWheel(q.pointer.position.y); break;
      case Queued::Kind::Text:
        if (_layer) _layer->TextInput(q.text);
        break;
      case Queued::Kind::Composition:
        if (_layer) _layer->TextComposition(q.text, q.cursor);
        break;
      case Queued::Kind::Pointer:
        if (q.pointer.pointerId != 0) break;  // gestures follow the first finger only
        switch (q.pointer.kind) {
          case PointerEvent::Kind::Down: HandleDown(q.pointer); break;
          case PointerEvent::Kind::Move: HandleMove(q.pointer); break;
          case PointerEvent::Kind::Up: HandleUp(q.pointer, false); break;
          case PointerEvent::Kind::Cancel: HandleUp(q.pointer, true); break;
        }
        break;
    }
  }
  _processing.clear();
  // Runs after the whole queue, so several moves in one frame make one notice: 3 and then 4 pixels
  // to the right are reported as 7.
  ReportFrameMovement();
}

Gesture InputSystem::MakeGesture(Vec2 delta, float deltaTime) const {
  Gesture g;
  g.position = _touch.position;
  g.startPosition = _touch.start;
  g.deltaPosition = delta;
  g.deltaTime = deltaTime;
  g.actionTime = static_cast<float>(world().time().unscaledTime() - _touch.startTime);
  g.pickedObject = _touch.picked.get();
  g.worldPosition = Vec3(Camera::MainProjection(world()).ScreenToWorld(_touch.position), 0);
  return g;
}

void InputSystem::Raise(Event<const Gesture&>& notice, const Gesture& g, std::string_view name) {
  // Catching here lets the caller finish its own steps after a failed handler, such as restoring
  // the saved touch in HandleForcedTap.
  try {
    notice.Invoke(g);
  } catch (const std::exception& e) {
    Log::Error("a handler of the ", name, " notice failed: ", e.what());
  }
}

void InputSystem::HandleDown(const PointerEvent& e) {
  // A press while the last touch is still down closes that touch as cancelled, so an open drag or
  // swipe gets its end notice before the state is reset.
  if (_touch.down) HandleUp({PointerEvent::Kind::Cancel, _touch.position, 0}, true);
  ++_presses;
  _touch = Touch{};
  _touch.down = true;
  _touch.start = _touch.position = _touch.framePosition = e.position;
  _touch.startTime = world().time().unscaledTime();
  // The layer is told of the press even with compatibility off. The extra hit test runs only with
  // compatibility on and when the layer did not take the press.
  const bool overWidget = _layer && _layer->PointerDown(e.position);
  _touch.silent = _uiCompatibility && (overWidget || (_overInterface && _overInterface(e.position)));
  // A silent touch stays down, so the layer still receives its moves and release, but nothing is
  // picked and no gesture notice follows.
  if (_touch.silent) return;
  _touch.picked = Pick(Camera::MainProjection(world()).ScreenToWorld(e.position));
  Raise(_touchStart, MakeGesture({}, FrameSeconds()), "touch start");
}

void InputSystem::Classify() {
  if (_touch.mode != Mode::Pending) return;
  // The mode is settled once and stays, even if the finger returns. Distance is measured straight
  // from the start: exactly 12 pixels still counts as a tap, while (9, 9), about 12.7, does not.
  if ((_touch.position - _touch.start).Length() > kTapSlopPixels) _touch.mode = _touch.picked ? Mode::Drag : Mode::Swipe;
}

// Raises no notice itself; it records the position and mode that ReportFrameMovement or HandleUp
// will use.
void InputSystem::HandleMove(const PointerEvent& e) {
  if (!_touch.down) return;
  _touch.position = e.position;
  if (_layer) _layer->PointerMove(e.position);
  Classify();
}

void InputSystem::HandleUp(const PointerEvent& e, bool cancelled) {
  if (!_touch.down) return;
  _touch.position = e.position;
  // Cleared before any notice, so ReportFrameMovement skips the ended touch and does not report
  // the release movement a second time.
  _touch.down = false;
  if (_layer) _layer->PointerUp(e.position, cancelled);
  if (_touch.silent) return;
  // The release point may itself pass the slop: a press and a distant release with no move between
  // them end as a drag or swipe.
  Classify();
  const Vec2 frameMove = _touch.position - _touch.framePosition;
  const float dt = FrameSeconds();
  switch (_touch.mode) {
    case Mode::Pending:
      // A cancelled or slow touch that never left the slop ends without a closing notice; exactly
      // kTapMaxSeconds still makes a tap.
      if (!cancelled && static_cast<float>(world().time().unscaledTime() - _touch.startTime) <= kTapMaxSeconds)
        Raise(_simpleTap, MakeGesture({}, dt), "tap");
      break;
    case Mode::Drag:
      Raise(_dragEnd, MakeGesture(frameMove, dt), "drag end");
      break;
    case Mode::Swipe: {
      Gesture g = MakeGesture(frameMove, dt);
      if (frameMove.SqrLength() > 0) {
        Raise(_swipe, g, "swipe");
      } else if (_touch.lastMoveFrame + 1 == world().time().frameCount()) {
        // The finger was still in the release frame but moved in the one before, so that movement
        // gives the flick speed. With the last move in frame 100, a release in 101 uses it; one in
        // 102 keeps a zero delta.
        g.deltaPosition = _touch.lastMove;
        g.deltaTime = _touch.lastMoveDuration;
      }
      Raise(_swipeEnd, g, "swipe end");
      break;
    }
  }
  _touch.picked.Reset();
}

void InputSystem::ReportFrameMovement() {
  // While the mode is Pending framePosition stays put, so the first notice includes the movement
  // held back: 5 pixels in one frame and 10 more in the next are reported as 15.
  if (!_touch.down || _touch.silent || _touch.mode == Mode::Pending) return;
  const Vec2 move = _touch.position - _touch.framePosition;
  _touch.framePosition = _touch.position;
  if (move.SqrLength() == 0) return;
  _touch.lastMove = move;
  _touch.lastMoveDuration = FrameSeconds();
  _touch.lastMoveFrame = world().time().frameCount();
  Raise(_touch.mode == Mode::Drag ? _drag : _swipe, MakeGesture(move, FrameSeconds()),
        _touch.mode == Mode::Drag ? "drag" : "swipe");
}

void InputSystem::HandleForcedTap(GameObject* target) {
  if (!target || target->IsDestroying()) return;  // destroyed before its tap came
  // A scratch touch lets MakeGesture describe the target, and a real touch in progress resumes
  // once the copy is restored. The layer and the press count do not see this tap.
  const Touch saved = _touch;
  _touch = Touch{};
  _touch.start = _touch.position = Camera::MainProjection(world()).WorldToScreen(target->transform().position().xy());
  _touch.startTime = world().time().unscaledTime();
  _touch.picked = target;
  Raise(_touchStart, MakeGesture({}, FrameSeconds()), "touch start");
  Raise(_simpleTap, MakeGesture({}, FrameSeconds()), "tap");
  _touch = saved;
}

void InputSystem::HandleWheel(float notches) {
  try {
    _wheel.Invoke(notches);
  } catch (const std::exception& e) {
    Log::Error("a wheel handler failed: ", e.what());
  }
}

void InputSystem::HandleKey(Key key) {
  try {
    _anyKey.Invoke(key);
    // A key the layer uses up has already raised the any-key notice but goes no further; otherwise
    // Back raises the key notice and then its own.
    if (_layer && _layer->KeyDown(key)) return;
    _key.Invoke(key);
    if (key == Key::Back) _back.Invoke();
  } catch (const std::exception& e) {
    Log::Error("a key handler failed: ", e.what());
  }
}

}  // namespace engine
