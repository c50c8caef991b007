// The balance at the top of the main screen: refreshed when the balance changes, at most
// once in any 0.3 s (the first change of a window passes with a short pulse; a later one is
// shown, without a pulse, by the end of its window). The text always shows one decimal (10.0K).
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vec3.h"

namespace engine {
class UIText;
}

namespace game {
class GameController;
}

namespace ui {

class MoneyLabel : public engine::Component {
 public:
  static constexpr double kThrottleSeconds = 0.3;
  static constexpr float kPulseScale = 1.3f, kPulseSeconds = 0.15f;

  engine::Ref<game::GameController> gameController;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void ShowBalance();

  engine::Ref<engine::UIText> _label;
  engine::Event<> _changed;  // the balance's change notices, as a stream source
  std::shared_ptr<const std::function<void(double, double)>> _handler;
  engine::Subscription _notices, _catchUp;
  engine::Vec3 _restScale{1, 1, 1};
};

}  // namespace ui
