// The player's one money balance: persistent, observable, never negative.
#pragma once

#include <string>

#include "foundation/values/ESDouble.h"
#include "foundation/values/MulticastCallback.h"

namespace game {

class MoneyServices {
 public:
  static constexpr double DefaultMoney = 10000;
  static constexpr const char* MoneyKey = "money_services_money";

  using MoneyChange = foundation::MulticastCallback<double, double>;

  MoneyServices();
  MoneyServices(const MoneyServices&) = delete;
  MoneyServices& operator=(const MoneyServices&) = delete;

  double Value() const { return _esMoney.Value(); }
  // The balance for the money label: always one decimal (10.0K).
  std::string Format() const;

  // Adds value (negative to spend). Raises "钱不能小于0" when the balance would go
  // below zero; the balance and its observers are then untouched.
  void AddMoney(double value);

  // (old balance, new balance) after every assignment, including adding zero.
  MoneyChange OnMoneyChange;

 private:
  foundation::ESDouble _esMoney{MoneyKey, DefaultMoney, true};
};

}  // namespace game
