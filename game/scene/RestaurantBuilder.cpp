/*
 * Builds the object tree of one restaurant: room, walkable floor, kitchen, counter, bar, tables,
 * door and unlock button. Build creates the root and its Restaurant component, and the helpers
 * then hang their objects below that root and hand the finished components to the Restaurant.
 * Positions come mostly from the layout and are relative to the root, so the same numbers serve
 * the whole chain.
 */
#include "game/scene/RestaurantBuilder.h"

#include <string>

#include "engine/ai/NavAgent.h"
#include "engine/ai/NavArea.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/art/ArtCatalog.h"
#include "game/assets/BarAssets.h"
#include "game/assets/ChefAssets.h"
#include "game/assets/ClientTemplates.h"
#include "game/scene/RestaurantLayout.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Layout = RestaurantLayout;

// Draw orders within the default layer: floor, furniture, figures, then markers above.
constexpr int kRoomOrder = -100;
// Furniture that overlaps is stacked with + 1 and + 2; such offsets must stay below kFigureOrder,
// or furniture would cover the figures.
constexpr int kFurnitureOrder = 0;
constexpr int kFigureOrder = 5;
constexpr int kMarkerOrder = 50;

// Position and rotation are relative to the parent, so below a turned parent both are turned with
// it. Angles are in degrees.
GameObject& Place(GameObject& parent, std::string name, Vec2 at, float rotation = 0) {
  GameObject& object = parent.AddChild(std::move(name));
  object.transform().SetLocalPosition(Vec3(at, 0));
  object.transform().SetLocalRotation(rotation);
  return object;
}

// The renderer is returned so that a caller can go on to change it, as the unlock button does with
// its layer.
engine::SpriteRenderer& Draw(GameObject& object, std::string_view picture, int order) {
  auto& sprite = object.AddComponent<engine::SpriteRenderer>(ArtCatalog::Get(picture));
  sprite.SetSortingOrder(order);
  return sprite;
}

// A moving figure: the animator's object turns, its "Model" child is what the clips move.
engine::Animator& Figure(GameObject& parent, std::string name, std::string_view picture, Vec2 at, float rotation,
                         std::string_view clip) {
  GameObject& figure = Place(parent, std::move(name), at, rotation);
  // With the picture on the child, a clip can move it without overwriting the place and rotation
  // given to the figure.
  Draw(figure.AddChild("Model"), picture, kFigureOrder);
  auto& animator = figure.AddComponent<engine::Animator>();
  animator.Play(clip);
  return animator;
}

// The restaurant's ID selects the chefs' assets, but their pictures depend on the index alone, so
// chef i looks the same in every restaurant.
void BuildKitchen(GameObject& root, std::string_view id, Restaurant& restaurant) {
  for (int i = 0; i < Restaurant::kCookHearthCount; ++i) {
    const Vec2 at = Layout::kHearths[static_cast<std::size_t>(i)];
    // The hearth faces the counter (its up points down the room); the stove and the chef
    // turn back so they are drawn the right way up.
    GameObject& object = Place(root, "CookHearth " + std::to_string(i), at, 180);
    // The tap area sits on the hearth itself rather than on Open or Locked, so it does not depend
    // on which of them is showing.
    object.AddComponent<engine::BoxCollider2D>(Layout::kHearthTapSize);
    auto& hearth = object.AddComponent<CookHearth>();
    hearth.config = ChefAssets::Build(id, i);
    GameObject& open = Place(object, "Open", {}, 0);
    // The stove's half turn adds to the hearth's: 180 + 180 = 360, upright again.
    Draw(Place(open, "Stove", {}, 180), "Kitchen/Hearth", kFurnitureOrder);
    // Open shares the hearth's half turn, so a negative y here points up the room: the chef stands
    // on the side away from the counter.
    hearth.animator = &Figure(open, "Chef", ArtCatalog::Chef(i), {0, -Layout::kChefBehindHearth}, 0, "Cook");
    GameObject& locked = Place(object, "Locked", {}, 180);
    Draw(locked, "Kitchen/HearthLocked", kFurnitureOrder);
    // Locked has already been turned back, so this positive y does point up the room.
    Draw(Place(locked, "Lock", {0, 0.2f}), "UI/Lock", kMarkerOrder);
    hearth.unlockBlock = &open;
    hearth.lockBlock = &locked;
    // Called once both blocks are assigned, so that the change of state has them at hand.
    hearth.SetCookHearthState(CookHearthState::Lock);
    // Pushed in index order, so entry i is the chef whose assets and picture were chosen with i.
    restaurant.cookHearths.push_back(&hearth);
  }
}

void BuildCounter(GameObject& root, Restaurant& restaurant) {
  GameObject& ringObject = Place(root, "RingHearth", Layout::kCounter);
  Draw(ringObject, "Counter/Ring", kFurnitureOrder);
  auto& ring = ringObject.AddComponent<RingHearth>();
  ring.dishRadius = Layout::kCounterPlaceRadius;
  // The areas get no position here, unlike the other pieces. The radius and the complete list are
  // in place before InitDishAreas is called.
  for (std::size_t k = 0; k < RingHearth::kDishAreaCount; ++k)
    ring.dishAreas.push_back(&ringObject.AddChild("DishArea " + std::to_string(k)).AddComponent<DishArea>());
  ring.InitDishAreas();
  // The glow and the core are children of the room, not of the ring, so turning the ring does not
  // turn them. Their orders put the glow over the ring and the core over both.
  GameObject& fx = Place(root, "RingFx", Layout::kCounter);
  Draw(fx, "Fx/Glow", kFurnitureOrder + 1);
  // Hidden at the start; the ring gets a pointer to it for switching it on.
  fx.SetActive(false);
  ring.fx = &fx;
  Draw(Place(root, "CounterCore", Layout::kCounter), "Counter/Core", kFurnitureOrder + 2);
  restaurant.ringHearth = &ring;
}

void BuildBar(GameObject& root, std::string_view id, Restaurant& restaurant) {
  Draw(Place(root, "BarShelf", Layout::kBarShelf), "Bar/Shelf", kFurnitureOrder);
  GameObject& object = Place(root, "Bar", Layout::kBarCounter);
  Draw(object, "Bar/Counter", kFurnitureOrder + 1);
  object.AddComponent<engine::BoxCollider2D>(Layout::kBarTapSize);
  auto& bar = object.AddComponent<Bar>();
  bar.scriptConfg = BarAssets::Build(id);
  for (std::size_t i = 0; i < Layout::kBarPlaces.size(); ++i) {
    // The layout gives room coordinates, but the place is a child of the bar, so the bar's
    // position is subtracted. With the bar at (1, 2), a place at (3, 2) would get (2, 0). The
    // barman and his lock are converted the same way.
    GameObject& place = Place(object, "BarPlace " + std::to_string(i), Layout::kBarPlaces[i] - Layout::kBarCounter);
    Draw(place, "Bar/Place", kFurnitureOrder + 2);
    bar.dishAreas.push_back(&place.AddComponent<DishArea>());
  }
  GameObject& open = Place(object, "Open", {});
  Figure(open, "Barman", "Barman", Layout::kBarman - Layout::kBarCounter, 90, "Idle");
  GameObject& locked = Place(object, "Locked", {});
  Draw(Place(locked, "Lock", Layout::kBarman - Layout::kBarCounter), "UI/Lock", kMarkerOrder);
  bar.unlockBlock = &open;
  bar.lockBlock = &locked;
  restaurant.bar = &bar;
}

void BuildTables(GameObject& root, Restaurant& restaurant) {
  for (std::size_t t = 0; t < Layout::kTables.size(); ++t) {
    GameObject& object = Place(root, "DiningTable " + std::to_string(t), Layout::kTables[t]);
    Draw(object, "Furniture/Table", kFurnitureOrder + 1);
    auto& table = object.AddComponent<DiningTable>();
    for (int i = 0; i < static_cast<int>(DiningTable::kSeatCount); ++i) {
      const Vec2 offset = Layout::SeatOffset(i);
      // Seats above the table's centre are turned half round so that both rows face the table: an
      // offset y of 1 gives 180 degrees, while -1 or 0 gives 0.
      GameObject& seatObject = Place(object, "Seat " + std::to_string(i), offset, offset.y > 0 ? 180.0f : 0.0f);
      Draw(seatObject, "Furniture/Seat", kFurnitureOrder);
      // The list follows the index passed to SeatOffset, so seat i keeps its place around the
      // table.
      table.seats.push_back(&seatObject.AddComponent<Seat>());
    }
    restaurant.diningTables.push_back(&table);
  }
}

// Needs the client templates to be registered in the world beforehand, as MenuScene::Build does.
void BuildDoor(engine::World& world, GameObject& root, Restaurant& restaurant) {
  GameObject& entrance = Place(root, "ClientFactory", Layout::kEntrance);
  auto& factory = entrance.AddComponent<ClientFactory>();
  for (const std::string& path : ClientTemplates::ClientPaths()) {
    engine::Prefab prefab = world.prefabs().Find(path);
    // A path without a valid prefab is left out, so the factory can end up with fewer templates
    // than there are paths, or with none.
    if (prefab.valid()) factory.clientTemplates.push_back(prefab);
  }
  factory.leavePos = &Place(root, "Exit", Layout::kExit);
  restaurant.clientFactory = &factory;
}

// The map is filled with layout coordinates, without the restaurant's offset in the chain; that
// offset is carried by the root, which holds the area.
void BuildFloor(GameObject& root) {
  auto& area = root.AddComponent<engine::NavArea>();
  engine::NavMap& map = area.map();
  map.SetBounds(Layout::kFloor);
  map.SetAgentRadius(Layout::kAgentRadius);
  // FromCenter takes the full size and the layout gives half of it: a half extent of 1.5 makes a
  // square of 3 by 3.
  const Vec2 counterSize{Layout::kCounterHalfExtent * 2, Layout::kCounterHalfExtent * 2};
  map.AddObstacle(engine::Rect::FromCenter(Layout::kCounter, counterSize));
  map.AddObstacle(engine::Rect::FromCenter(Layout::kBarCounter, Layout::kBarCounterSize));
  // The tables block walking as whole rectangles; their seats add no obstacle here.
  for (const Vec2 table : Layout::kTables) map.AddObstacle(engine::Rect::FromCenter(table, Layout::kTableSize));
}

void BuildUnlockButton(GameObject& root, Restaurant& restaurant) {
  GameObject& object = Place(root, "UnlockButton", {0, -5.0f});
  // The order constants compare only within one layer. The lock leaves the default layer here, and
  // the label below has to be put in the same one.
  Draw(object, "UI/Lock", kMarkerOrder).SetSortingLayerName("HumanFood");
  object.AddComponent<engine::BoxCollider2D>(Vec2{2.5f, 2.5f});
  auto& button = object.AddComponent<RestaurantUnlockButton>();
  GameObject& label = Place(object, "Cost", {0, -0.8f});
  // Starts empty; the button receives this renderer as costLabel.
  auto& text = label.AddComponent<engine::TextRenderer>("", 0.5f);
  text.SetBold(true);
  text.SetColor({1, 0.9f, 0.25f, 1});
  text.SetOutlineColor({0.25f, 0.12f, 0, 1});
  text.SetSortingLayerName("HumanFood");
  text.SetSortingOrder(kMarkerOrder);
  button.costLabel = &text;
  restaurant.unlockButton = &button;
}

}  // namespace

Restaurant& RestaurantBuilder::Build(engine::World& world, std::string_view restaurantID, int index) {
  GameObject& root = world.CreateObject("Restaurant " + std::string(restaurantID));
  // Only the root is moved by index; everything built below it follows.
  root.transform().SetLocalPosition({0, Layout::RestaurantY(index), 0});
  auto& restaurant = root.AddComponent<Restaurant>();
  restaurant.ID = std::string(restaurantID);
  restaurant.name = NameKey(restaurantID);
  restaurant.icon = ArtCatalog::Get(ArtCatalog::Emblem(restaurantID));
  // The room is drawn far below the other orders, so the remaining steps can add their pictures in
  // any sequence.
  restaurant.bgRender = &Draw(Place(root, "Room", {}), ArtCatalog::Room(restaurantID), kRoomOrder);
  BuildFloor(root);
  BuildKitchen(root, restaurantID, restaurant);
  BuildCounter(root, restaurant);
  BuildBar(root, restaurantID, restaurant);
  BuildTables(root, restaurant);
  BuildDoor(world, root, restaurant);
  BuildUnlockButton(root, restaurant);
  return restaurant;
}

}  // namespace game
