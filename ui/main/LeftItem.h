// One entry of the restaurant list at the side of the main screen: the restaurant's flag,
// its name (where the list's layout has room for it) and income per second ("/s"); a tap (or Enter while focused) moves the camera to
// the restaurant in 0.3 s, stopping a glide first. A locked restaurant's entry is dimmed
// and shows a lock; the entry of the restaurant in view is highlighted.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {
class Restaurant;
}

namespace ui {

class CameraMove;

class LeftItem : public engine::Component {
 public:
  static constexpr float kMoveSeconds = 0.3f;

  engine::Ref<engine::UIImage> flag;
  engine::Ref<engine::UIText> nameText;
  engine::Ref<engine::UIText> rateText;
  engine::Ref<engine::UIImage> face;       // the entry's background (highlight tint)
  engine::Ref<engine::GameObject> lockMark;  // shown while the restaurant is locked
  engine::Ref<CameraMove> camera;
  engine::Ref<game::Restaurant> restaurant;

  // The tap: the camera to the restaurant.
  void OnPointerClick();
  // Highlights the entry of the restaurant in view.
  void SetCurrent(bool current);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowLock(bool locked);

  double _shownRate = -1;
  int _shownLock = -1;
  bool _current = false;
  engine::Subscription _click;
};

}  // namespace ui
