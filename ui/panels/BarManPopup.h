// The barman panel ("UI/BarManPopup"): a hired barman's portrait and the rows of his two
// attributes (aroma, smoothness), bought level by level through the upgrade service. It
// follows the balance from its first Init, also while hidden.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IUINotices.h"
#include "game/data/config/BarManAttribute.h"
#include "ui/panels/BalanceWatch.h"

namespace engine {
class UIImage;
class World;
}  // namespace engine

namespace game {
class Bar;
}

namespace ui {

class ChefItem;

class BarManPopup : public engine::Component, public engine::IUINotices {
 public:
  static constexpr const char* kPath = "UI/BarManPopup";

  std::array<engine::Ref<ChefItem>, 2> items;  // Flavor, Taste
  engine::Ref<engine::UIImage> profilePicture;

  static void Build(engine::GameObject& root);
  // Opens the panel over the top dialog for the restaurant's barman.
  static BarManPopup* Show(engine::World& world, const std::string& resID);

  void Init(const std::string& resID, game::Bar& bar);
  void UpdateBoard();
  void UpdateItem(game::BarManAttribute type);
  // Buys the attribute's next level; the row is redrawn whether or not it was refused.
  void Upgrade(game::BarManAttribute type);

  game::Bar* Bar() const { return _bar.get(); }
  const std::string& RestaurantId() const { return _restaurantId; }
  bool IsClose() const { return _isClose; }

  void OnShow(const engine::UIArgs& args) override;
  void OnClose() override;

 private:
  engine::Ref<game::Bar> _bar;
  BalanceWatch _balance;
  std::string _restaurantId;
  bool _isClose = true;
};

}  // namespace ui
