// The base of every widget a finger or the keyboard can use (button, toggle, slider, text
// field). It keeps the widget's look in step with its state:
//   Normal       resting;
//   Highlighted  focused by the keyboard or a remote (see FocusNavigator);
//   Pressed      held down by the pointer: darker and pressed in (a small scale);
//   Disabled     its own interactable flag is off (a group that stops responses, as
//                during a fade, leaves the look alone).
// Each state tints the target drawing (its own image unless set) by a colour multiplied
// with the drawing's resting colour, and may swap its sprite. The look is applied when
// the state changes, once per frame at most.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class World;

struct SelectableLooks {
  Color normal = Color::White();
  Color highlighted{1.0f, 0.93f, 0.75f, 1};
  Color pressed{0.8f, 0.8f, 0.8f, 1};
  Color disabled{0.62f, 0.62f, 0.62f, 1};
  // Sprites per state; empty keeps the drawing's own.
  std::string highlightedSprite, pressedSprite, disabledSprite;
  float pressScale = 0.94f;  // the press effect; 1 turns it off
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  // Its own flag, its groups', and enabled on an active object.
  bool IsInteractable() const;
  State state() const { return _state; }

  void SetLooks(const SelectableLooks& looks) { _looks = looks; }
  const SelectableLooks& looks() const { return _looks; }
  // The drawing the looks apply to (its own image when not set).
  void SetTargetGraphic(SpriteRenderer* target) { _target = target; }

  // Enter (or the remote's centre) on the focused widget.
  virtual void Submit() {}
  // An arrow key while focused: true when the widget uses it (a slider's left and right).
  virtual bool Navigate(Key) { return false; }
  // Whether the focus highlight is on it.
  bool focused() const { return _focused; }
  bool pressed() const { return _pressed; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  // The enabled selectables of a world, in the order they were enabled.
  template <typename Visit>
  static void ForEachEnabled(const World& world, Visit visit) {
    for (Selectable* s : Registry())
      if (&s->world() == &world) visit(*s);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() final;
  // Told when the focus comes or goes (a text field starts or stops editing).
  virtual void FocusChanged(bool) {}
  // Told after a press was let go.
  virtual void Released() {}

 private:
  friend class FocusNavigator;
  static std::vector<Selectable*>& Registry();
  void SetFocused(bool focused, bool visible);
  void ApplyLook(State state);
  void Release();
  SpriteRenderer* Target();

  SelectableLooks _looks;
  Ref<SpriteRenderer> _target;
  bool _targetLooked = false;
  bool _interactable = true;
  bool _focused = false;
  bool _highlightVisible = false;
  bool _pressed = false;
  State _state = State::Normal;
  Color _restColor = Color::White();
  std::string _restSprite;
  float _restScale = 1;
};

}  // namespace engine
