/*
 * Guards a place's single plate: every check runs before the first change, so a refused call
 * leaves lock and plate as they were.
 */
#include "game/DishArea.h"

#include "foundation/GameError.h"
#include "game/Dish.h"

namespace game {

void DishArea::SetLock(bool locked) {
  if (locked && _isLock) throw foundation::GameError("已经上锁");
  if (!locked && !_isLock) throw foundation::GameError("已经释放");
  _isLock = locked;
}

void DishArea::CheckLock() const {
  if (_isLock) throw foundation::GameError("已经上锁，不能做任何做操作");
}

void DishArea::PutDish(Dish& dish) {
  CheckLock();
  if (ExistDish()) throw foundation::GameError("不能放，已经满了");
  _ownDish = &dish;
  // The plate is stored first, so a listener already finds the place full.
  _onFull.Invoke();
}

Dish& DishArea::TakeDish() {
  CheckLock();
  Dish* dish = _ownDish.get();
  if (!dish) throw foundation::GameError("没有盘子，取不出来");
  _ownDish = nullptr;
  return *dish;
}

}  // namespace game
