// A small restaurant for customer tests and benchmarks, laid out on a 20 x 23 floor:
//
//        chef 0 (0, 9.3)
//   chef 1   (counter)   chef 2          the counter turns at (0, 6), its places on radius 1.5
//                                 bar    the bar at (7.5, 1), its four places just below it
//   table 0 (-5, -2)   table 1 (5, -2)   seats 0-3 along the top of a table, 4-7 along the bottom
//   table 2 (-5, -8)   table 3 (5, -8)
//          exit (-2, -11.3)  entrance (2, -11.3)
//
// Every station stands on the floor as an obstacle, so customers walk around them. Nothing
// runs until the test steps the world; stations are idle until hired or given a speed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/ai/NavArea.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Rect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Bar.h"
#include "game/Client.h"
#include "game/ClientFactory.h"
#include "game/CookHearth.h"
#include "game/DiningTable.h"
#include "game/DishArea.h"
#include "game/RingHearth.h"
#include "game/Seat.h"
#include "game/assets/BarAssets.h"
#include "game/assets/ChefAssets.h"
#include "game/assets/ClientTemplates.h"
#include "game/data/config/BarManConfigs.h"
#include "game/data/config/CookHearthConfigs.h"
#include "game/data/save/BarData.h"
#include "game/data/save/CookHearthData.h"
#include "tests/support/StationConfigs.h"  // by its full path: the benchmarks include this file too

namespace test {

class OneRestaurant {
 public:
  static constexpr std::size_t kTableCount = 4;
  static constexpr std::size_t kBarPlaceCount = 4;
  static constexpr const char* kClientTemplate = "Test/Client";
  // Sorting orders of the test customer's two sprites, before the factory's offset.
  static constexpr int kFigureOrder = 0;
  static constexpr int kHatOrder = 3;

  OneRestaurant() {
    game::ClientTemplates::Register(world.prefabs());
    world.prefabs().Register(kClientTemplate, BuildClient);
    root = &world.CreateObject("Restaurant");
    floor = &root->AddComponent<engine::NavArea>();
    floor->map().SetBounds({-10, -12, 20, 23});
    floor->map().SetAgentRadius(0.3f);
    BuildCounter();
    BuildChefs();
    BuildBar();
    BuildTables();
    BuildDoors();
  }

  // A customer who is served twice, one plate and one glass (in either order), and
  // draws two sprites.
  static void BuildClient(engine::GameObject& object) {
    engine::GameObject& figure = object.AddChild(game::Client::kRenderName);
    figure.AddComponent<engine::SpriteRenderer>().SetSortingOrder(kFigureOrder);
    figure.AddChild("hat").AddComponent<engine::SpriteRenderer>().SetSortingOrder(kHatOrder);
    object.AddComponent<engine::Animator>().SetFigure(&figure);
    object.AddComponent<engine::NavAgent>();
    game::Client& client = object.AddComponent<game::Client>();
    client.chance = 2;
    client.eatChance = 1;
    client.drinkChance = 1;
  }

  // The configurations of the station tests (values in support/StationConfigs.h).
  static game::CookHearthConfigs ChefConfigs() { return StationConfigs::Chef(); }
  static game::BarManConfigs BarConfigs() { return StationConfigs::Bar(); }

  // Hires chefs 0 .. count-1 (each with dish 1 at level 1) at the given pace.
  void HireChefs(std::size_t count, float dishesPerSecond) {
    for (std::size_t i = 0; i < count && i < chefs.size(); ++i) {
      chefs[i]->Unlock();
      chefs[i]->SetMadeSpeed(dishesPerSecond);
    }
  }
  void HireBarman(float glassesPerSecond) {
    bar->Unlock();
    bar->SetMadeSpeed(glassesPerSecond);
  }

  // Every seat in table order, table 0 seat 0 first.
  std::vector<engine::Ref<game::Seat>> AllSeats() const {
    std::vector<engine::Ref<game::Seat>> all;
    for (const game::DiningTable* table : tables)
      for (const engine::Ref<game::Seat>& seat : table->GetAllSeats()) all.push_back(seat);
    return all;
  }
  // Opens only the seats whose index within its table is listed; the others are locked.
  void OpenSeats(const std::vector<std::size_t>& indexes) {
    for (const game::DiningTable* table : tables)
      for (std::size_t s = 0; s < table->seats.size(); ++s) {
        bool open = false;
        for (std::size_t i : indexes) open = open || i == s;
        table->seats[s]->SetSeatState(open ? game::SeatState::Unlock : game::SeatState::Lock);
      }
  }

  // The factory with the test customer as its only kind, pointed at the counter and the bar.
  game::ClientFactory& StartFactory(float clientsPerSecond, float walkSpeed, float eatSpeed) {
    factory->clientTemplates = {world.prefabs().Find(kClientTemplate)};
    factory->Init(ring, bar, AllSeats());
    factory->SetMakeClientSpeed(clientsPerSecond);
    factory->SetClientSpeed(walkSpeed);
    factory->SetClientEatSpeed(eatSpeed);
    factory->SetRenderActive(true);
    return *factory;
  }

  engine::World world;
  engine::FixedStepDriver loop{world};
  engine::GameObject* root = nullptr;
  engine::NavArea* floor = nullptr;
  game::RingHearth* ring = nullptr;
  std::vector<game::CookHearth*> chefs;
  game::Bar* bar = nullptr;
  std::vector<game::DiningTable*> tables;
  game::ClientFactory* factory = nullptr;
  engine::GameObject* exit = nullptr;

 private:
  engine::GameObject& Place(const std::string& name, engine::Vec3 at, float rotation = 0,
                            engine::GameObject* parent = nullptr) {
    engine::GameObject& object = (parent ? *parent : *root).AddChild(name);
    object.transform().SetLocalPosition(at);
    object.transform().SetLocalRotation(rotation);
    return object;
  }
  void Block(engine::Vec2 centre, engine::Vec2 size) {
    floor->map().AddObstacle({centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
  }

  void BuildCounter() {
    engine::GameObject& object = Place("RingHearth", {0, 6, 0});
    ring = &object.AddComponent<game::RingHearth>();
    for (std::size_t k = 0; k < game::RingHearth::kDishAreaCount; ++k)
      ring->dishAreas.push_back(&object.AddChild("DishArea" + std::to_string(k)).AddComponent<game::DishArea>());
    ring->dishRadius = 1.5f;
    ring->InitDishAreas();
    ring->Init();
    Block({0, 6}, {3.8f, 3.8f});
  }

  void BuildChefs() {
    const engine::Vec3 at[] = {{0, 9.3f, 0}, {-3.6f, 6, 0}, {3.6f, 6, 0}};
    const float facing[] = {180, 270, 90};  // each looks at the counter
    for (int i = 0; i < game::ChefAssets::kChefCount; ++i) {
      engine::GameObject& object = Place("CookHearth" + std::to_string(i), at[i], facing[i]);
      game::CookHearth& chef = object.AddComponent<game::CookHearth>();
      chef.config = game::ChefAssets::Build("american", i);
      chef.unlockBlock = &object.AddChild("Unlock");
      chef.lockBlock = &object.AddChild("Lock");
      game::CookHearthData locked;
      locked.Food1Level = 0;
      chef.Init(ring->DishAreas(), ChefConfigs(), locked);
      chefs.push_back(&chef);
      Block(at[i].xy(), {1, 1});
    }
  }

  void BuildBar() {
    engine::GameObject& object = Place("Bar", {7.5f, 1, 0});
    bar = &object.AddComponent<game::Bar>();
    for (std::size_t k = 0; k < kBarPlaceCount; ++k) {
      engine::GameObject& place =
          Place("DishArea" + std::to_string(k), {(static_cast<float>(k) - 1.5f) * 0.8f, -0.9f, 0}, 0, &object);
      bar->dishAreas.push_back(&place.AddComponent<game::DishArea>());
    }
    bar->unlockBlock = &object.AddChild("Unlock");
    bar->lockBlock = &object.AddChild("Lock");
    bar->scriptConfg = game::BarAssets::Build("american");
    bar->Init(BarConfigs(), game::BarData{});
    Block({7.5f, 1}, {3, 0.8f});
  }

  void BuildTables() {
    const engine::Vec3 at[] = {{-5, -2, 0}, {5, -2, 0}, {-5, -8, 0}, {5, -8, 0}};
    for (std::size_t t = 0; t < kTableCount; ++t) {
      engine::GameObject& object = Place("DiningTable" + std::to_string(t), at[t]);
      game::DiningTable& table = object.AddComponent<game::DiningTable>();
      for (std::size_t s = 0; s < game::DiningTable::kSeatCount; ++s) {
        const float x = -1.5f + static_cast<float>(s % 4);
        const float y = s < 4 ? 1.0f : -1.0f;
        engine::GameObject& seat = Place("Seat" + std::to_string(s), {x, y, 0}, 0, &object);
        seat.AddComponent<engine::SpriteRenderer>();
        table.seats.push_back(&seat.AddComponent<game::Seat>());
      }
      tables.push_back(&table);
      Block(at[t].xy(), {4, 1});
    }
  }

  void BuildDoors() {
    factory = &Place("Entrance", {2, -11.3f, 0}).AddComponent<game::ClientFactory>();
    exit = &Place("Exit", {-2, -11.3f, 0});
    factory->leavePos = exit;
  }
};

}  // namespace test
