// The stations of the restaurant in view as widgets the remote can focus, for television
// mode: an unseen target over each chef's hearth, the barman, the lock of a locked
// restaurant and every tip pile, kept over its object as the camera moves. Enter on a
// target taps its object, through the same path as a finger, so the chef and barman panels,
// their hire offers, the restaurant purchase and the tip collection all behave as touched;
// Enter on a tip pile taps every pile in view, where a remote would need a press for each.
// The targets live on the main screen's canvas; they draw nothing and catch no pointer.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vec2.h"

namespace engine {
class Camera;
class GameObject;
class UICanvas;
}  // namespace engine

namespace ui {

class MainScreen;

class WorldTargets : public engine::Component {
 public:
  static constexpr const char* kName = "Targets";
  static inline const std::string kTipName = "Tip";  // a tip pile's target
  static constexpr engine::Vec2 kChefSize{230, 230};
  static constexpr engine::Vec2 kBarSize{260, 230};
  static constexpr engine::Vec2 kLockSize{320, 320};
  static constexpr engine::Vec2 kTipSize{110, 110};

  // Adds the targets under the main screen's canvas.
  static WorldTargets& Build(MainScreen& screen);

  // The target over an object, when one is shown (for tests).
  engine::GameObject* TargetOf(const engine::GameObject& object) const;
  // Whether a widget is the target of a tip pile.
  bool IsTip(const engine::GameObject& widget) const;

 protected:
  void LateUpdate() override;

 private:
  struct Target {
    engine::Ref<engine::GameObject> widget;
    engine::Ref<engine::GameObject> object;  // what Enter taps
  };
  // The next target of the frame, over object; made when the pool has none left.
  void Show(engine::GameObject& object, engine::Vec2 size);
  void Tap(std::size_t index);

  engine::Ref<MainScreen> _screen;
  engine::Ref<engine::UICanvas> _canvas;
  engine::Ref<engine::Camera> _camera;
  std::vector<Target> _targets;
  std::vector<engine::Subscription> _clicks;
  std::size_t _used = 0;
};

}  // namespace ui
