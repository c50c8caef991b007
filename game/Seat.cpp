/*
 * Guards the two changes a seat goes through, opening and being taken, and bumps the shared count
 * whenever it may have become free.
 */
#include "game/Seat.h"

#include "engine/core/GameObject.h"
#include "foundation/GameError.h"
#include "game/Client.h"
#include "game/Money.h"

namespace game {

void Seat::SetSeatState(::game::SeatState state) {
  if (state == _seatState) return;
  _seatState = state;
  NoteMayBeFree();
  if (engine::SpriteRenderer* sprite = Sr()) sprite->SetEnabled(state == ::game::SeatState::Unlock);
}

void Seat::Unlock() { OpenOrRefuse("该位置已经解锁"); }

void Seat::UnLock() { OpenOrRefuse("银镜解锁"); }

void Seat::OpenOrRefuse(const char* messageWhenOpen) {
  if (_seatState != ::game::SeatState::Lock) throw foundation::GameError(messageWhenOpen);
  SetSeatState(::game::SeatState::Unlock);
}

void Seat::SetOwnClient(Client* client) {
  // A customer on its way out reads as null here, so its seat can already be taken.
  if (client && OwnClient()) throw foundation::GameError("已经有人了");
  _ownClint = client;
  _ownClientObject = client;
  if (!client) NoteMayBeFree();
}

engine::SpriteRenderer* Seat::Sr() {
  // The flag also records a lookup that found nothing, so it isn't repeated.
  if (!_srLookedUp) {
    _sr = gameObject().GetComponent<engine::SpriteRenderer>();
    _srLookedUp = true;
  }
  return _sr.get();
}

}  // namespace game
