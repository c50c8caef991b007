// The drinks panel ("UI/WinePopup"): the barman's portrait, the hire button (paid or for
// a video) while the bar has no barman, and the rows of the three wines, each unlocked
// once, in order. It follows the balance from its first Init, also while hidden.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/config/WineType.h"
#include "ui/panels/BalanceWatch.h"

namespace engine {
class UIImage;
class World;
}  // namespace engine

namespace game {
class Bar;
class Restaurant;
}  // namespace game

namespace ui {

class BaseButton;
class FoodItem;

class WinePopup : public engine::Component {
 public:
  static constexpr const char* kPath = "UI/WinePopup";

  std::array<engine::Ref<FoodItem>, 3> wines;  // Wine1 ... Wine3
  engine::Ref<engine::UIImage> profilePicture;
  engine::Ref<BaseButton> unlockButton;

  static void Build(engine::GameObject& root);
  // Opens the panel over the top dialog for the restaurant.
  static WinePopup* Show(engine::World& world, game::Restaurant& restaurant);

  void Init(game::Restaurant& restaurant);
  void UpdateBoard();
  void UpdateItem(game::WineType type, FoodItem& item);
  // Unlocks the wine; refused purchases are logged and the board is left as it was.
  void Upgrade(game::WineType type);
  // Asks to hire the barman in the unlock popup (with its free, video button).
  void AskUnlockBarMan();

  game::Bar* bar() const;

 private:
  engine::Ref<game::Restaurant> _restaurant;
  BalanceWatch _balance;
};

}  // namespace ui
