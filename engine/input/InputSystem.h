// The one place input is routed: raw pointer and key events in, gesture notices out.
//
// Backends (and tests) queue raw events at any time; at FramePhase::Input of the next frame
// the system turns them into the notices the game subscribes to:
//   OnTouchStart  a finger (or the mouse button) went down; pickedObject is what it is over.
//   OnSimpleTap   it came up again quickly without moving: a tap on pickedObject (or none).
//   OnDrag        a moving touch that began on a picked object, once per frame it moved,
//                 with that frame's movement in pixels and the frame's duration.
//   OnSwipe       the same for a touch that began over nothing pickable.
//   OnDragEnd     a drag was released; deltaPosition is the movement of the release frame
//                 not yet reported, so following every drag notice and the end moves by
//                 exactly the finger's path.
//   OnSwipeEnd    a swipe was released; deltaPosition is the finger's last movement (the
//                 release frame's, reported by OnSwipe just before, or the frame before it)
//                 and deltaTime that frame's duration, for a flick's speed.
//   OnKey, OnBack a key was pressed; Back is Escape on a desktop.
//   OnAnyKey      any key, even one the pointer layer took.
//   OnWheel       the mouse wheel turned: notches, positive away from the player.
// The pointer layer (the interface, see IPointerLayer) sees every press, key and typed
// text first; a press it catches makes no world gestures while interface compatibility is on.
// A handler that throws is logged and ends that one notice's call; the frame goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/EventSink.h"
#include "engine/event/Subscription.h"
#include "engine/input/Gesture.h"
#include "engine/input/IPointerLayer.h"
#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class World;

class InputSystem : public Component {
 public:
  // A touch longer than this, or moving farther, is no tap.
  static constexpr float kTapMaxSeconds = 0.5f;
  static constexpr float kTapSlopPixels = 12.0f;

  // The world's input system (made on first use, it survives scene loads).
  static InputSystem& Of(World& world);

  // --- raw input, handled at the next input phase
  void Push(const PointerEvent& event);
  void PushKey(Key key);
  // Committed text (UTF-8) and an input method's text in composition, with its cursor.
  void PushText(std::string text);
  void PushComposition(std::string text, int cursor);
  // The mouse wheel turned by that many notches (positive: away from the player).
  void PushWheel(float notches);

  // The layer over the world (null: none); it must outlive its registration.
  void SetPointerLayer(IPointerLayer* layer) { _layer = layer; }
  IPointerLayer* pointerLayer() const { return _layer; }

  // --- for tests: a tap handled at the next input phase, as a player would make it
  // A tap whose picked object is target, whatever lies above it.
  void InjectTap(GameObject& target);
  // A touch down and up at the screen point over a world point: picks like a real tap.
  void InjectTapAt(Vec3 worldPoint);

  // The topmost pickable object at a world point: by its drawing's sorting layer and
  // order, then the collider enabled last. Null when no collider holds the point.
  GameObject* Pick(Vec2 worldPoint) const;

  // --- notices
  EventSink<const Gesture&> OnTouchStart() { return SinkOf(_touchStart); }
  EventSink<const Gesture&> OnSimpleTap() { return SinkOf(_simpleTap); }
  EventSink<const Gesture&> OnDrag() { return SinkOf(_drag); }
  EventSink<const Gesture&> OnDragEnd() { return SinkOf(_dragEnd); }
  EventSink<const Gesture&> OnSwipe() { return SinkOf(_swipe); }
  EventSink<const Gesture&> OnSwipeEnd() { return SinkOf(_swipeEnd); }
  EventSink<Key> OnKey() { return SinkOf(_key); }
  EventSink<> OnBack() { return SinkOf(_back); }
  // Every key pressed, before anyone takes it (the interface's keys raise no OnKey): for
  // what only needs to know the player is there, as an idle timer.
  EventSink<Key> OnAnyKey() { return SinkOf(_anyKey); }
  EventSink<float> OnWheel() { return SinkOf(_wheel); }

  // A touch down and up at a screen point (interface widgets see it too).
  void InjectTapAtScreen(Vec2 screen);

  // With interface compatibility on (the default), a touch that begins over an interface
  // widget (or where the extra interface hit test says) makes no world gestures; off, it does.
  bool uiCompatibility() const { return _uiCompatibility; }
  void SetUICompatibility(bool value) { _uiCompatibility = value; }
  void SetInterfaceHitTest(std::function<bool(Vec2 screen)> test) { _overInterface = std::move(test); }

  bool touching() const { return _touch.down; }
  // Presses of the first finger (or the mouse button) so far, over widgets or not: a press
  // let go within the same frame is never seen as touching.
  std::uint64_t presses() const { return _presses; }

 protected:
  void Awake() override;

 private:
  enum class Mode { Pending, Drag, Swipe };
  struct Touch {
    bool down = false;
    bool silent = false;  // began over the interface: no world gestures
    Mode mode = Mode::Pending;
    Vec2 start, position, framePosition;
    double startTime = 0;
    Ref<GameObject> picked;
    Vec2 lastMove;
    float lastMoveDuration = 0;
    std::uint64_t lastMoveFrame = 0;
  };
  struct Queued {
    enum class Kind { Pointer, Key, ForcedTap, Text, Composition, Wheel } kind;
    PointerEvent pointer;
    Key key = Key::Back;
    Ref<GameObject> target;
    std::string text;
    int cursor = 0;
  };

  void ProcessFrame();
  void HandleDown(const PointerEvent& e);
  void HandleMove(const PointerEvent& e);
  void HandleUp(const PointerEvent& e, bool cancelled);
  void HandleForcedTap(GameObject* target);
  void HandleKey(Key key);
  void HandleWheel(float notches);
  void ReportFrameMovement();
  void Classify();
  Gesture MakeGesture(Vec2 delta, float deltaTime) const;
  void Raise(Event<const Gesture&>& notice, const Gesture& g, std::string_view name);
  float FrameSeconds() const;

  std::vector<Queued> _queue;
  std::vector<Queued> _processing;
  Touch _touch;
  std::uint64_t _presses = 0;
  Subscription _inputPhase;
  bool _uiCompatibility = true;
  std::function<bool(Vec2)> _overInterface;
  IPointerLayer* _layer = nullptr;

  Event<const Gesture&> _touchStart, _simpleTap, _drag, _dragEnd, _swipe, _swipeEnd;
  Event<Key> _key;
  Event<Key> _anyKey;
  Event<> _back;
  Event<float> _wheel;
};

}  // namespace engine
