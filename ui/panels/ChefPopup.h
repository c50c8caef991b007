// The chef panel ("UI/ChefPopup"): a hired chef's portrait and the rows of his three
// attributes (colour, flavour, taste), each bought level by level through the upgrade
// service. It follows the balance from its first Init, also while hidden.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUINotices.h"
#include "game/data/config/CookHearthBuffType.h"
#include "ui/panels/BalanceWatch.h"

namespace engine {
class UIImage;
class World;
}  // namespace engine

namespace game {
class CookHearth;
}

namespace ui {

class ChefItem;

class ChefPopup : public engine::Component, public engine::IUINotices {
 public:
  static constexpr const char* kPath = "UI/ChefPopup";

  std::array<engine::Ref<ChefItem>, 3> items;  // Color, Flavor, Taste
  engine::Ref<engine::UIImage> profilePicutre;

  static void Build(engine::GameObject& root);
  // Opens the panel over the top dialog for chef chefIndex of the restaurant.
  static ChefPopup* Show(engine::World& world, const std::string& resID, int chefIndex);

  void Init(const std::string& resID, int chefIndex, game::CookHearth& cookHearth);
  void UpdateBoard();
  void UpdateItem(game::CookHearthBuffType type);
  // Buys the attribute's next level; the row is redrawn whether or not it was refused.
  void Upgrade(game::CookHearthBuffType type);

  game::CookHearth* CookHearth() const { return _cookHearth.get(); }
  const std::string& RestaurantId() const { return _restaurantId; }
  int ChefIndex() const { return _chefIndex; }
  bool IsClose() const { return _isClose; }

  void OnShow(const engine::UIArgs& args) override;
  void OnClose() override;

 private:
  engine::Ref<game::CookHearth> _cookHearth;
  BalanceWatch _balance;
  std::string _restaurantId;
  int _chefIndex = 0;
  bool _isClose = true;
};

}  // namespace ui
