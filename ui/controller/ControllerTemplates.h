// The templates of the main screen's effects and reward popups, registered under their
// resource paths with the one builder that makes each:
//   "Prefabs/MoneyLabelUp"  the floating amount        "Prefabs/ShowerCoin"  a coin of the shower
//   "Prefabs/CollectMoney"  a tip pile flying home     "UI/OfflinePopup"     OfflinePopup::Build
//   "UI/GetMoneyPopup"      GetMoneyPopup::Build    "Prefabs/BoardFx"     the plate game's sparkle
// The effects are plain objects (no rectangle of their own) so tweens move them freely on
// the canvas; their pictures are children placed over them.
#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace ui {

class ControllerTemplates {
 public:
  // Registers them (and the shared interface templates) unless done already.
  static void Register(engine::World& world);

  static void BuildLabelUp(engine::GameObject& root);
  static void BuildCoin(engine::GameObject& root);
  static void BuildCollect(engine::GameObject& root);
  static void BuildBoardFx(engine::GameObject& root);
};

}  // namespace ui
