// The popup of a won amount ("UI/GetMoneyPopup"): the amount and one button, whose
// listener the reward that opened it sets (closing, the coin shower, the label...).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class Button;
class GameObject;
class UIText;
class World;
}  // namespace engine

namespace ui {

class GetMoneyPopup : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/GetMoneyPopup";

  engine::Ref<engine::UIText> label;
  engine::Ref<engine::Button> button;

  static void Build(engine::GameObject& root);
  // Shows the popup over the top dialog; null without its template.
  static GetMoneyPopup* Show(engine::World& world);

  void Open();
  void Close();
  void SetLabel(std::string text);
  // Replaces every listener of the button by onClick.
  void SetOnClick(std::function<void()> onClick);

 private:
  engine::Subscription _click;
};

}  // namespace ui
