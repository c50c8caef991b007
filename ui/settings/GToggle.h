// A switch with two looks: OnImg shown while on, OffImg while off. A pointer press (or
// Enter while it has the keyboard's focus) raises OnClick; what a click means is the
// listener's (the sound settings flip it and set a volume).
#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {
class GameObject;
}

namespace ui {

class GToggle : public engine::Selectable {
 public:
  engine::Ref<engine::GameObject> OnImg;
  engine::Ref<engine::GameObject> OffImg;

  engine::Event<>& OnClick() { return _onClick; }

  // Whether OnImg is shown; setting shows one look and hides the other.
  bool IsOn() const;
  void SetIsOn(bool on);

  void OnPointerDown(const engine::PointerEventData& data) override;
  void Submit() override;

 private:
  engine::Event<> _onClick;
};

}  // namespace ui
