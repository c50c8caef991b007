// A tick box or switch: a click (or Enter) turns it on or off, showing its check mark
// object while on. In a ToggleGroup, turning one on turns the others off.
#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return _isOn; }
  // Sets the state; notify raises OnValueChanged when it changes.
  void SetIsOn(bool on, bool notify = true);
  Event<bool>& OnValueChanged() { return _changed; }
  // The object shown while on (the check mark).
  void SetGraphic(GameObject* check);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return _group.get(); }

  void OnPointerClick(const PointerEventData& data) override;
  void Submit() override;

 protected:
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Flip();
  void ShowGraphic();
  bool _isOn = false;
  Ref<GameObject> _graphic;
  Ref<ToggleGroup> _group;
  Event<bool> _changed;
};

}  // namespace engine
