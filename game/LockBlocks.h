// Shows the one of a station's two scene blocks that belongs to its state: the unlocked
// block exactly while the state is Unlock, the locked block exactly while it is Lock.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// State is any of the stations' state enumerations with a Lock and an Unlock value.
template <typename State>
void ShowLockBlocks(const engine::Ref<engine::GameObject>& unlockBlock,
                    const engine::Ref<engine::GameObject>& lockBlock, State state) {
  if (unlockBlock) unlockBlock->SetActive(state == State::Unlock);
  if (lockBlock) lockBlock->SetActive(state == State::Lock);
}

}  // namespace game
