// One dish (or wine) row: its picture, name, level and sale value, and one action area
// by its state: a lock while the row above is not done, the unlock button, the upgrade
// button, or the full badge. A cover with a message hides it all while its chef (or the
// barman) is not hired.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "ui/panels/ButtonState.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace ui {

class BaseButton;

class FoodItem : public engine::Component {
 public:
  static constexpr float kWidth = 900;
  static constexpr float kHeight = 170;

  engine::Ref<engine::GameObject> lockChefBlock, unlockChefBlock, lastLockBlock, fullBlock;
  engine::Ref<BaseButton> unlockButton, upgradeButton;
  engine::Ref<engine::UIText> priceText, nameText, levelText, costText1, costText2, lockText;
  engine::Ref<engine::UIImage> icon;

  // Builds the row's look on row (a widget kWidth x kHeight) and returns its view.
  static FoodItem& Build(engine::GameObject& row);

  void SetChefLock(bool isLock);
  void SetButtonState(ButtonState state);
  void SetIconAndName(const engine::Sprite& sprite, const std::string& name);
  void SetLevelAndPrice(const std::string& level, const std::string& price);
  void SetLockText(const std::string& text);
  void SetCost(const std::string& cost);
  void SetIntercable(bool value);

  ButtonState state() const { return _state; }
  bool chefLocked() const { return _chefLock; }

 private:
  ButtonState _state = ButtonState::Lock;
  bool _chefLock = false;
};

}  // namespace ui
