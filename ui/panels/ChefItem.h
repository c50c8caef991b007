// One attribute row of the chef and barman panels: its name, its progress as a bar and a
// percentage, and by its state the unlock button (level 1), the upgrade button with the
// next level's price, or the full badge.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/panels/ChefItemState.h"

namespace engine {
class GameObject;
class Slider;
class UIText;
}  // namespace engine

namespace ui {

class BaseButton;

class ChefItem : public engine::Component {
 public:
  static constexpr float kWidth = 900;
  static constexpr float kHeight = 190;

  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::UIText> nameText, progressLabel, lockText, upgradeText;
  engine::Ref<engine::GameObject> lockBlock, upgradeBlock, fullBlock;
  engine::Ref<BaseButton> upgradeButton, unlockButton;

  // Builds the row's look on row (a widget kWidth x kHeight) with its name.
  static ChefItem& Build(engine::GameObject& row, const std::string& name);

  void SetState(ChefItemState state);
  // value from 0 to 1; the label shows it as a whole percentage, truncated.
  void SetProgress(float value);
  void SetCost(const std::string& text);
  void SetIntercable(bool value);
  // Redraws the row for an attribute at level out of max: the progress, the state, the
  // price of the next level (kept as it was at the top), and the buttons enabled when
  // affordable says the next level can be bought now.
  void Show(int level, int max, double nextCost, bool affordable);

  ChefItemState state() const { return _state; }

 private:
  ChefItemState _state = ChefItemState::Lock;
};

}  // namespace ui
