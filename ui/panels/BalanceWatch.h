// A panel's one subscription to the balance: Watch replaces whatever it watched before
// (a second Init only rebinds), and it lets go when the panel goes, if the controller is
// still there.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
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

  // Calls changed after every change of the controller's balance.
  void Watch(game::GameController& controller, std::function<void()> changed);
  void Stop();
  bool watching() const { return static_cast<bool>(_handler); }

 private:
  engine::Ref<game::GameController> _controller;
  game::MoneyServices::MoneyChange::Handler _handler;
};

}  // namespace ui
