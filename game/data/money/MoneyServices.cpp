#include "game/data/money/MoneyServices.h"

#include <cmath>

#include "foundation/GameError.h"
#include "game/data/money/CurrencyTool.h"

namespace game {

MoneyServices::MoneyServices() {
  // Money is never negative, and no income makes NaN or an infinity: a stored balance
  // like that is damaged, and left in place it would refuse every meal for ever.
  const double stored = _esMoney.Value();
  if (!std::isfinite(stored) || stored < 0) _esMoney.ReplaceDamaged(DefaultMoney, "the balance is negative or not finite");
  _esMoney.OnValueChange.Subscribe([this](double oldValue, double newValue) { OnMoneyChange.Invoke(oldValue, newValue); });
}

std::string MoneyServices::Format() const { return CurrencyTool::CurrencyFormat(Value(), "F1", false); }

void MoneyServices::AddMoney(double value) {
  const double balance = Value() + value;
  if (balance < 0) throw foundation::GameError("钱不能小于0");
  _esMoney.Value(balance);
}

}  // namespace game
