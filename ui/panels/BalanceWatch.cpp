#include "ui/panels/BalanceWatch.h"

#include "game/GameController.h"

namespace ui {

void BalanceWatch::Watch(game::GameController& controller, std::function<void()> changed) {
  if (_controller.get() == &controller && _handler) return;
  Stop();
  _controller = &controller;
  _handler = controller.MoneyServices().OnMoneyChange.Subscribe([changed = std::move(changed)](double, double) { changed(); });
}

void BalanceWatch::Stop() {
  if (game::GameController* controller = _controller.get(); controller && _handler)
    controller->MoneyServices().OnMoneyChange.Unsubscribe(_handler);
  _handler.reset();
  _controller = nullptr;
}

}  // namespace ui
