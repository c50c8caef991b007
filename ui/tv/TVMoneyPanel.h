// Television mode's panel on the bar right of the game, at sizes that read from a sofa at
// 1920 x 1080: the restaurant in view (its flag and name, 39 pixels), the balance (84
// pixels), the whole takings per second (51 pixels) and the four upgrade handles' captions
// and counts (34 pixels). It only shows figures; the remote's ring does not stop on it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
}  // namespace engine

namespace game {
class GameController;
class Restaurant;
}  // namespace game

namespace ui {

class MainScreen;

class TVMoneyPanel : public engine::Component {
 public:
  static constexpr float kNameSize = 70, kMoneySize = 150, kIncomeSize = 90, kRowSize = 60;  // canvas units

  // Builds the panel as "Main/Safe/TVMoney" beside the main screen's game.
  static TVMoneyPanel& Build(MainScreen& screen, game::GameController& controller);

 protected:
  void Start() override;

 private:
  void Show(game::Restaurant& restaurant);
  void BuildHandleRows(engine::GameObject& panel, float firstY);

  engine::Ref<MainScreen> _screen;
  engine::Ref<engine::UIImage> _flag;
  engine::Ref<engine::UIText> _name;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace ui
