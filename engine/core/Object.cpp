/*
 * Ends an object's life: the token is marked dead before the destroy notice is raised, so
 * listeners already see null handles.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() { Expire(); }

EventSink<> Object::OnDestroyNotice() {
  if (!_destroyNotice) _destroyNotice = std::make_unique<Event<>>();
  return SinkOf(*_destroyNotice);
}

void Object::Expire() {
  if (!_life->alive) return;
  _life->alive = false;
  if (_destroyNotice) {
    auto notice = std::move(_destroyNotice);
    notice->Invoke();
  }
}

}  // namespace engine
