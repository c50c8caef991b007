/*
 * Assembles the scene in a fixed order: client templates, restaurants, then the controller and the
 * statistics that refer to it.
 */
#include "game/scene/MenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/GameController.h"
#include "game/assets/ClientTemplates.h"
#include "game/scene/RestaurantBuilder.h"
#include "game/stats/GameStatistics.h"

namespace game {

GameController& MenuScene::Build(engine::World& world) {
  // Has to precede the restaurants: their doors look the templates up while being built and skip
  // those not found.
  ClientTemplates::Register(world.prefabs());
  std::vector<engine::Ref<Restaurant>> restaurants;
  const auto& ids = RestaurantIDs();
  for (std::size_t i = 0; i < ids.size(); ++i)
    restaurants.emplace_back(&RestaurantBuilder::Build(world, ids[i], static_cast<int>(i)));
  engine::GameObject& holder = world.CreateObject("GameController");
  // The list is moved into the controller and must not be used afterwards.
  GameController& controller = holder.AddComponent<GameController>(std::move(restaurants));
  holder.AddComponent<GameStatistics>(controller);
  return controller;
}

void MenuScene::Register(engine::World& world) {
  world.RegisterScene(std::string(kName), [](engine::World& w) { Build(w); });
}

}  // namespace game
