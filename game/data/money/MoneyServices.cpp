#include "game/data/money/MoneyServices.h"

#include "foundation/GameError.h"
#include "game/data/money/CurrencyTool.h"

namespace game {

MoneyServices::MoneyServices() {
  _esMoney.OnValueChange.Subscribe([this](double oldValue, double newValue) { OnMoneyChange.Invoke(oldValue, newValue); });
}

std::string MoneyServices::Format() const { return CurrencyTool::CurrencyFormat(Value(), "F1", false); }

void MoneyServices::AddMoney(double value) {
  const double balance = Value() + value;
  if (balance < 0) throw foundation::GameError("钱不能小于0");
  _esMoney.Value(balance);
}

}  // namespace game
