// A pressable widget: raises OnClick for a click while interactable, and darkens its
// image while held.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/EventSink.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
 public:
  EventSink<> OnClick() { return SinkOf(_onClick); }
  bool interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  // Its own flag, its groups', and enabled on an active object.
  bool IsInteractable() const;

  void OnPointerClick(const PointerEventData& data) override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  void OnDisable() override { Release(); }

 private:
  static constexpr float kPressedShade = 0.8f;
  void Release();
  Event<> _onClick;
  bool _interactable = true;
  bool _pressed = false;
  Color _restColor = Color::White();
};

}  // namespace engine
