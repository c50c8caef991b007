/*
 * Merges the balance changes of a frame into one callback: inside a frame Changed only sets a
 * flag, and Flush turns it into the call at the late phase.
 */
#include "ui/panels/BalanceWatch.h"

#include "engine/core/World.h"
#include "game/GameController.h"

namespace ui {

void BalanceWatch::Watch(game::GameController& controller, std::function<void()> changed) {
  // A second call for the same controller keeps the first callback and drops the new one.
  if (_controller.get() == &controller && _handler) return;
  Stop();
  _controller = &controller;
  _changed = std::move(changed);
  _handler = controller.MoneyServices().OnMoneyChange.Subscribe([this](double, double) { Changed(); });
  _late = controller.world().AddPhaseHandler(engine::FramePhase::Late, [this] { Flush(); });
}

void BalanceWatch::Stop() {
  if (game::GameController* controller = _controller.get(); controller && _handler)
    controller->MoneyServices().OnMoneyChange.Unsubscribe(_handler);
  _handler.reset();
  _late.Unsubscribe();
  _pending = false;
  _controller = nullptr;
}

void BalanceWatch::Changed() {
  game::GameController* controller = _controller.get();
  if (controller && controller->world().inFrame()) {
    _pending = true;
    return;
  }
  if (_changed) _changed();
}

void BalanceWatch::Flush() {
  if (!_pending) return;
  // Cleared first, so a change made by the callback itself is not lost.
  _pending = false;
  if (_changed) _changed();
}

}  // namespace ui
