// A panel's one subscription to the balance: Watch replaces whatever it watched before
// (a second Init only rebinds), and it lets go when the panel goes, if the controller is
// still there. Within a frame the balance may change many times (every meal paid); the
// panel hears of it once, at the frame's late phase, before anything is drawn.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "game/data/money/MoneyServices.h"

namespace game {
class GameController;
}

namespace ui {

class BalanceWatch {
 public:
  BalanceWatch() = default;
  BalanceWatch(const BalanceWatch&) = delete;
  BalanceWatch& operator=(const BalanceWatch&) = delete;
  ~BalanceWatch() { Stop(); }

  // Calls changed after the controller's balance changed: at once outside a frame, else
  // once at the late phase of the frame in which it changed.
  void Watch(game::GameController& controller, std::function<void()> changed);
  void Stop();
  bool watching() const { return static_cast<bool>(_handler); }

 private:
  void Changed();
  void Flush();

  engine::Ref<game::GameController> _controller;
  game::MoneyServices::MoneyChange::Handler _handler;
  std::function<void()> _changed;
  engine::Subscription _late;
  bool _pending = false;
};

}  // namespace ui
