// What a dialog's components hear from the interface stack (UIModule), in the stack's
// order of notices: spawned (made from its template), despawned (about to be destroyed),
// show (with the arguments), close, pause (another dialog over it, or a page covering
// it), resume (on top again, after an overlay or a cover went away). Every component on
// a dialog's root object that implements this hears them.
#pragma once

#include <any>

namespace engine {

using UIArgs = std::any;

class IUINotices {
 public:
  virtual ~IUINotices() = default;
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  virtual void OnShow(const UIArgs& /*args*/) {}
  virtual void OnClose() {}
  virtual void OnPause(bool /*covered*/) {}
  virtual void OnResume(bool /*fromCover*/) {}
};

}  // namespace engine
