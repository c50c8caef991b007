// One chef's page of the food panel: the portrait, the hire button while the chef is not
// hired, and the four dish rows. It redraws on every change of the balance; each buy
// button is enabled exactly when the upgrade service's offer for that dish is affordable.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/config/FoodType.h"
#include "ui/panels/BalanceWatch.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {
class CookHearth;
class GameController;
}  // namespace game

namespace ui {

class BaseButton;
class FoodItem;

class FoodPage : public engine::Component {
 public:
  static constexpr float kWidth = 940;
  static constexpr float kHeight = 940;

  std::array<engine::Ref<FoodItem>, 4> foodItems;  // Food1 ... Food4
  engine::Ref<engine::UIImage> profilePicture;
  engine::Ref<engine::UIText> chefName;
  engine::Ref<BaseButton> unlockButton;

  // Builds a page's look on page (a widget kWidth x kHeight) with its rows wired.
  static FoodPage& Build(engine::GameObject& page);

  // Keeps one balance subscription however often it is called.
  void Init(game::GameController& gameController);
  // Shows chef index of restaurant resID.
  void UpdateView(const std::string& resID, int index);
  void UpdateBoard();
  void UpdateItem(game::FoodType type, FoodItem& item);
  // Buys the dish's next level (its level 1 unlocks it); refused purchases are logged.
  void Upgrade(game::FoodType type);
  // Asks to hire the chef in the unlock popup.
  void AskUnlockChef();

  game::CookHearth* CookHearth() const;
  const std::string& RestaurantID() const { return _restaurantID; }
  int Index() const { return _index; }

 private:
  engine::Ref<game::GameController> _gameController;
  BalanceWatch _balance;
  std::string _restaurantID;
  int _index = -1;
};

}  // namespace ui
