// One covered plate of the plate game: its food (shown only on the two food plates of a
// game), its lid, and the button that opens it. Init lifts the lid once and drops it back
// (the reveal); a press lifts it for good and scores when food was under it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace ui {

class GameBoard;

class PlateItem : public engine::Component {
 public:
  static constexpr float kLiftY = 200;  // the lid's raised local height

  engine::Ref<engine::GameObject> Food;
  engine::Ref<engine::GameObject> Lid;
  engine::Ref<engine::Button> Button;
  engine::Ref<GameBoard> board;
  float Duration = 1;  // one lid lift

  // The reveal: up over Duration, then straight back down.
  void Init();
  // The button: open the plate for good.
  void OnMoveClick();
  // The end of the reveal's lift: the lid back where it started.
  void myFunction();

  // Closes the lid over the food, hides the food and disables the button (a new game).
  void Reset();
  bool foodShown() const;
  bool lidUp() const;

 protected:
  void Start() override;

 private:
  engine::Tween _tween;
  engine::Vec3 _lidRest;
  engine::Subscription _click;
};

}  // namespace ui
