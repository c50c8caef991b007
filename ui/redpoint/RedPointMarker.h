// A red point: shows its marker object exactly while its flag holds, from the moment it is
// bound (a marker may start hidden, so it does not wait for a first frame), re-applying
// the flag on every assignment. The base of every marker of the game.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "foundation/values/EventData.h"

namespace ui {

class RedPointController;

class RedPointMarker : public engine::Component {
 public:
  // The round red dot with a light ring, in interface units, its centre at `at` from the
  // top-right corner of the control it sits on.
  static engine::GameObject& BuildDot(engine::GameObject& control, engine::Vec2 at = {-14, -14}, float size = 34);
  // The world dots draw over the furniture and the figures, as the stations' locks do.
  static constexpr int kWorldSortingOrder = 50;

  // The same dot in the world, `size` world units wide, its centre `at` from the object's
  // origin along the world's axes (as seen on the screen, however the object is turned).
  static engine::GameObject& BuildWorldDot(engine::GameObject& parent, engine::Vec2 at, float size);

  ~RedPointMarker() override;

  // Follows this flag of the controller from now on (and no longer the one before).
  void Bind(RedPointController& owner, foundation::EventData<bool>& flag, engine::GameObject& marker);
  bool shown() const { return _marker && _marker->activeSelf(); }

 private:
  void Unbind();

  engine::Ref<RedPointController> _owner;
  foundation::EventData<bool>* _flag = nullptr;
  foundation::EventData<bool>::ValueChange::Handler _handler;
  engine::Ref<engine::GameObject> _marker;
};

}  // namespace ui
