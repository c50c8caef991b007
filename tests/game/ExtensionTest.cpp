#include "game/Extension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/FixedStepDriver.h"
#include "game/Dish.h"

namespace game {
namespace {

TEST(ExtensionTest, EmptyAndFullAreasAreTheUnlockedOnesWithoutAndWithAPlateInOrder) {
  engine::World world;
  engine::FixedStepDriver loop{world};
  std::vector<DishArea*> places;
  Extension::DishAreas areas;
  for (int k = 0; k < 7; ++k) {
    places.push_back(&world.CreateObject("DishArea" + std::to_string(k)).AddComponent<DishArea>());
    areas.push_back(places.back());
  }
  const auto putPlate = [&](int k) {
    DishArea& area = *places[static_cast<std::size_t>(k)];
    area.PutDish(area.gameObject().AddChild("Dish").AddComponent<Dish>());
  };
  // 0 empty, 1 full, 2 empty and locked, 3 full and locked, 4 full, 5 empty, 6 gone.
  putPlate(1);
  putPlate(3);
  putPlate(4);
  places[2]->SetLock(true);
  places[3]->SetLock(true);
  places[6]->gameObject().Destroy();
  loop.RunFrames(1);

  const auto asPointers = [](const Extension::DishAreas& found) {
    std::vector<DishArea*> pointers;
    for (const auto& area : found) pointers.push_back(area.get());
    return pointers;
  };
  using Places = std::vector<DishArea*>;
  EXPECT_EQ(asPointers(Extension::GetEmptyAreas(areas)), (Places{places[0], places[5]}));
  EXPECT_EQ(asPointers(Extension::GetFullAreas(areas)), (Places{places[1], places[4]}));

  places[4]->TakeDish().gameObject().Destroy();  // a destroyed plate counts as none
  putPlate(0);
  places[0]->gameObject().GetChild(0)->Destroy();
  loop.RunFrames(1);
  EXPECT_EQ(asPointers(Extension::GetEmptyAreas(areas)), (Places{places[0], places[4], places[5]}));
  EXPECT_EQ(asPointers(Extension::GetFullAreas(areas)), (Places{places[1]}));
}

}  // namespace
}  // namespace game
