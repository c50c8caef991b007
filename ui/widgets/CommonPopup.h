// The unlock confirmation popup: a price label ("$" and the amount), a paid button that
// may follow the balance, a free button (a video) and a close button. It is the template
// "UI/CommonPopup", shown through ModMenu or embedded in a panel.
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
}  // namespace engine

namespace game {
class GameController;
}

namespace ui {

class BaseButton;

class CommonPopup : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/CommonPopup";

  engine::Ref<game::GameController> gameController;  // the balance to follow (found by name when unset)
  engine::Ref<BaseButton> button;                    // the paid button
  engine::Ref<engine::Button> freeButton;
  engine::Ref<engine::GameObject> freeIcon;
  engine::Ref<engine::UIText> label;

  static void Build(engine::GameObject& root);

  // The paid and free buttons call these (each replacing earlier listeners); the label
  // reads "$" and labelText; the paid button is interactable as told.
  void Init(std::function<void()> onClick, const std::string& labelText, bool interactable,
            std::function<void()> freeOnClick = {});
  // From now on, every frame, the paid button is interactable exactly while the balance
  // is at least costValue.
  void SetCostUpdate(double costValue);
  // Stops that and makes the paid button interactable.
  void CloseCostUpdate();
  void Open();
  void Close();

 protected:
  void Update() override;

 private:
  double Balance();
  engine::Subscription _paid;
  engine::Subscription _free;
  bool _openCost = false;
  double _costValue = 0;
};

}  // namespace ui
