// Shows on its object's label what another label shows (a handle's count, repeated at a
// larger size elsewhere), copied only when it changed, so a quiet frame copies nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIText;
}

namespace ui {

class TextMirror : public engine::Component {
 public:
  engine::Ref<engine::UIText> source;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::UIText> _label;
};

}  // namespace ui
