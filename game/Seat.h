// One chair at a dining table: bought or not, held by at most one customer, and holding
// the tip pile its last customer left.
//
// A locked seat is not drawn and never used. Only Unlock/UnLock (and restoring a save
// record) change the state; nothing locks an unlocked seat again. The seat records its
// customer but does not own it; a customer that is gone leaves the seat free.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/save/SeatState.h"

namespace game {

class Client;
class Money;

class Seat : public engine::Component {
 public:
  // The tip pile lying here; a pile that has been collected or cleared reads as null.
  engine::Ref<::game::Money> Money;

  ::game::SeatState SeatState() const { return _seatState; }
  // Stores the state and shows the seat's sprite exactly when it is Unlock; writing the
  // state it already has changes nothing (not even the sprite).
  void SetSeatState(::game::SeatState state);

  // Opens a locked seat when its restaurant opens; throws "该位置已经解锁" if already open.
  void Unlock();
  // Opens a locked seat that has been bought; throws "银镜解锁" if already open.
  void UnLock();

  // The customer holding the seat, or null (also once that customer is gone, or on its way
  // out). Inline: every factory asks each of its seats every frame while they are all held.
  Client* OwnClient() const {
    Client* owner = _ownClint.get();
    return owner && !_ownClientObject->IsDestroying() ? owner : nullptr;
  }
  // Seats a customer, or frees the seat with null. Throws "已经有人了" when another
  // customer that still exists holds it; the old owner is kept then.
  void SetOwnClient(Client* client);

  // Unlocked and nobody holds it: a new customer may be seated here.
  bool IsFree() const { return _seatState == ::game::SeatState::Unlock && OwnClient() == nullptr; }

  // The count this seat bumps whenever it may have become free (its state changed, it was
  // given up, or its customer went), shared by the seats of one factory: while the count
  // stands still, seats found held stay held. Null stops the counting.
  void CountFreeingsIn(std::shared_ptr<std::uint32_t> freeings) { _freeings = std::move(freeings); }
  // Its customer is going (from the customer's OnDestroy): counted as a possible freeing.
  void NoteOwnerGoing() { NoteMayBeFree(); }

 private:
  void OpenOrRefuse(const char* messageWhenOpen);
  void NoteMayBeFree() {
    if (_freeings) ++*_freeings;
  }
  engine::SpriteRenderer* Sr();

  ::game::SeatState _seatState = ::game::SeatState::Unlock;
  engine::Ref<Client> _ownClint;
  const engine::Object* _ownClientObject = nullptr;  // the customer as an object: valid while _ownClint reads it
  engine::Ref<engine::SpriteRenderer> _sr;
  bool _srLookedUp = false;
  std::shared_ptr<std::uint32_t> _freeings;
};

}  // namespace game
