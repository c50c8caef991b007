// A pressable widget: raises OnClick for a click (or Enter while focused) while
// interactable, with the looks and press effect of a Selectable.
#pragma once

#include "engine/event/Event.h"
#include "engine/event/EventSink.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  EventSink<> OnClick() { return SinkOf(_onClick); }

  void OnPointerClick(const PointerEventData& data) override;
  void Submit() override;

 private:
  Event<> _onClick;
};

}  // namespace engine
