/*
 * Kept labels form a stack: Keep hides and pushes one, and Take pops the newest that is still
 * alive and restarts it through PlayAgain.
 */
#include "game/ClientMoneyPopupPool.h"

#include "engine/core/GameObject.h"
#include "game/ClientMoneyPopup.h"

namespace game {

ClientMoneyPopup* ClientMoneyPopupPool::Take(engine::Vec3 position) {
  while (!_kept.empty()) {
    const engine::Ref<ClientMoneyPopup> popup = std::move(_kept.back());
    _kept.pop_back();
    if (!popup || popup->IsDestroying()) continue;  // cleared away with its scene meanwhile
    popup->PlayAgain(position);
    return popup.get();
  }
  // The list is empty by now, dead entries included.
  return nullptr;
}

void ClientMoneyPopupPool::Keep(ClientMoneyPopup& popup) {
  popup.gameObject().SetActive(false);
  _kept.emplace_back(&popup);
}

}  // namespace game
