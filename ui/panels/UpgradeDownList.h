// A drop-down list of the main screen's upgrade row: a strip that slides out from the
// screen's edge when its handle is tapped (or pressed with Enter) and slides back on the
// next tap. The handle shows the list's progress and its red point; the body holds what
// the list sells. A list that cannot be used (a locked restaurant) is greyed and stays put.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/event/Subscription.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class UIText;
}  // namespace engine

namespace ui {

class UpgradeDownList : public engine::Component {
 public:
  static constexpr float kSeconds = 0.3f;
  static constexpr float kWidth = 640;
  static constexpr float kHeight = 150;
  static constexpr float kHandleWidth = 170;
  // What the level label and the buy button show for a restaurant not open yet: it has no
  // level to count.
  static constexpr std::string_view kNone = "-";

  // The list slides along x (a strip with its own handle) or y (hung under a handle of the
  // main screen); OpenX and CloseX are its anchored positions along that axis.
  bool vertical = false;
  float OpenX = 0;
  float CloseX = -(kWidth - kHandleWidth);
  engine::Vec2 bodySize{kWidth - kHandleWidth - 50, kHeight - 36};  // room for what it sells
  engine::Ref<engine::Button> handle;
  engine::Ref<engine::UIText> levelLabel;
  engine::Ref<engine::GameObject> redPoint;
  engine::Ref<engine::GameObject> body;  // what the list sells, left of the handle

  // Builds a list's look on list (a widget anchored at the left edge of its parent, kWidth
  // x kHeight): the strip, the body, and the handle with the title of titleKey, the level
  // label and the red point. Returns the list, closed.
  static UpgradeDownList& Build(engine::GameObject& list, std::string_view titleKey);
  // Hangs a list under a handle of the main screen (a Button with a child "Drop"): it slides
  // down from behind the handle, clipped there while closed; the level label and the red
  // point go on the handle. The caller toggles it from the handle's press.
  static UpgradeDownList& Hang(engine::GameObject& handle);

  void Open();
  void Close();
  // A tap on the handle: toggles the list unless it is not interactable.
  void OnPointerClick();
  void SetIntractable(bool value);
  bool intractable() const { return _isIntractable; }
  bool IsOpen() const { return _isOpen; }

  engine::Event<>& OnOpen() { return _onOpen; }
  engine::Event<>& OnClose() { return _onClose; }

 protected:
  void Awake() override;

 private:
  void MoveTo(float x);
  engine::Vec2 At(float along) const;

  engine::Ref<engine::RectTransform> _rect;
  engine::Ref<engine::GameObject> _raise;  // a hung list's handle row, drawn over its neighbours while open
  engine::Tween _move;
  engine::Subscription _tap;
  engine::Event<> _onOpen;
  engine::Event<> _onClose;
  bool _isIntractable = true;
  bool _isOpen = false;
};

}  // namespace ui
