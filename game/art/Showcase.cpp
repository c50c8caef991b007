/*
 * Builds a still restaurant as one tree of game objects under a root, whose position shifts the
 * whole scene. Put adds a plain sprite child, while Figure adds a child with a playing clip. Build
 * works from the room upwards and gives each picture a sorting order, since every position has z 0
 * and depth can't settle overlaps.
 */
#include "game/art/Showcase.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/art/ArtCatalog.h"
#include "game/scene/RestaurantLayout.h"

namespace game {
namespace {

using engine::Animator;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::TextRenderer;
using engine::Vec2;
using engine::Vec3;
using engine::World;
using L = RestaurantLayout;

SpriteRenderer& Put(GameObject& parent, const std::string& picture, Vec2 at, int order, float rotation = 0,
                    std::string_view layer = "Default", float scale = 1) {
  GameObject& o = parent.AddChild(picture);
  o.transform().SetLocalPosition(Vec3(at, 0));
  o.transform().SetLocalRotation(rotation);
  o.transform().SetLocalScale({scale, scale, 1});
  auto& sr = o.AddComponent<SpriteRenderer>(ArtCatalog::Get(picture));
  sr.SetSortingOrder(order);
  sr.SetSortingLayerName(layer);
  return sr;
}

// A figure that moves: the object turns and walks, its "Model" child is what the clips move.
GameObject& Figure(GameObject& parent, const std::string& picture, Vec2 at, float rotation, int order, std::string_view clip) {
  GameObject& o = parent.AddChild(picture);
  o.transform().SetLocalPosition(Vec3(at, 0));
  o.transform().SetLocalRotation(rotation);
  GameObject& model = o.AddChild("Model");
  model.AddComponent<SpriteRenderer>(ArtCatalog::Get(picture)).SetSortingOrder(order);
  o.AddComponent<Animator>().Play(clip);
  return o;
}

}  // namespace

GameObject& Showcase::Build(World& world, std::string_view cuisine, Vec2 origin) {
  GameObject& root = world.CreateObject("Restaurant " + std::string(cuisine));
  root.transform().SetLocalPosition(Vec3(origin, 0));
  Put(root, ArtCatalog::Room(cuisine), {0, 0}, -100);
  // The room is 10.8 x 19.2 about the root, so this 1 x 1 badge sits 0.35 in from the left and top
  // edges (5.4 - 4.55 - 0.5 and 9.6 - 8.75 - 0.5).
  Put(root, ArtCatalog::Emblem(cuisine), {-4.55f, 8.75f}, 5);
  for (int i = 0; i < 3; ++i) {
    const Vec2 hearth = L::kHearths[static_cast<std::size_t>(i)];
    Put(root, "Kitchen/Hearth", hearth, 0);
    Figure(root, ArtCatalog::Chef(i), hearth + Vec2{0, L::kChefBehindHearth}, 180, 1, "Cook");
  }
  Put(root, "Counter/Ring", L::kCounter, 0);
  Put(root, "Counter/Core", L::kCounter, 1);
  constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
  // Angles run from 15 degrees at k = 0 to 345 at k = 11, matching the places painted on the ring.
  // As 3 and 4 share no factor, the pairs (k % 3, k % 4) differ at all twelve places; the second
  // food is the next type of the same row, so k = 3 shows types 3 and 0 of row 0.
  for (int k = 0; k < 12; ++k) {
    const float a = (15.0f + 30.0f * static_cast<float>(k)) * kDeg;
    const Vec2 p = L::kCounter + Vec2{std::cos(a), std::sin(a)} * L::kCounterPlaceRadius;
    Put(root, "Dish/Plate", p, 2);
    Put(root, ArtCatalog::Dish(cuisine, k % 3, k % 4), p + Vec2{-0.13f, 0.06f}, 3);
    Put(root, ArtCatalog::Dish(cuisine, k % 3, (k + 1) % 4), p + Vec2{0.14f, -0.08f}, 3);
  }
  Put(root, "Bar/Shelf", L::kBarShelf, 0);
  Put(root, "Bar/Counter", L::kBarCounter, 1);
  Figure(root, "Barman", L::kBarman, 90, 2, "Idle");
  for (int i = 0; i < 3; ++i) {
    Put(root, "Bar/Place", L::kBarPlaces[static_cast<std::size_t>(i)], 2);
    Put(root, "Wine/" + std::to_string(i + 1), L::kBarPlaces[static_cast<std::size_t>(i)], 3);
  }
  // Runs on across the tables instead of restarting, so foods vary from table to table: the row
  // and type pair repeats only after twelve customers.
  int look = 0;
  for (const Vec2 table : L::kTables) {
    Put(root, "Furniture/Table", table, 2);
    for (int seat = 0; seat < 8; ++seat) {
      const Vec2 at = table + L::SeatOffset(seat);
      // Signed distance of the seat from the table's middle line. Its sign picks the facing, and
      // scaling it keeps customer and plate on the seat's own side: with side = 1, they lie at
      // 0.92 and 0.36.
      const float side = L::SeatOffset(seat).y;
      const float facing = side > 0 ? 180.0f : 0.0f;
      Put(root, "Furniture/Seat", at, 0, facing);
      Figure(root, ArtCatalog::Customer(look), table + Vec2{at.x - table.x, side * 0.92f}, facing, 5,
             look % 2 ? "Eat" : "Idle");
      Put(root, "Dish/Plate", table + Vec2{at.x - table.x, side * 0.36f}, 3, 0, "TableFood", 0.55f);
      Put(root, ArtCatalog::Dish(cuisine, look % 3, look % 4), table + Vec2{at.x - table.x, side * 0.36f}, 4, 0,
          "TableFood", 0.8f);
      ++look;
    }
    // Half the table's 3.6 width to the right, and above its top edge at 0.65.
    Put(root, "Money/Pile", table + Vec2{1.8f, 1.05f}, 6);
  }
  Put(root, "Bubble/Happy", {-3.05f, -1.45f}, 10, 0, "HumanFood");
  Put(root, "Bubble/Angry", {3.05f, -5.45f}, 10, 0, "HumanFood");
  for (int i = 0; i < 3; ++i) {
    GameObject& label = root.AddChild("Money label");
    // The labels zigzag: (-3.6, -1.2), (-0.6, -5.2), (2.4, -1.2), reading +120, +240 and +360.
    label.transform().SetLocalPosition({-3.6f + 3.0f * static_cast<float>(i), -1.2f - 4.0f * static_cast<float>(i % 2), 0});
    Put(label, "Money/Coin", {-0.75f, 0}, 20, 0, "HumanFood");
    auto& text = label.AddComponent<TextRenderer>("+" + std::to_string(120 * (i + 1)), 0.45f);
    text.SetBold(true);
    text.SetColor({1, 0.9f, 0.25f, 1});
    text.SetOutlineColor({0.3f, 0.15f, 0, 1});
    text.SetSortingLayerName("HumanFood");
    text.SetSortingOrder(20);
  }
  return root;
}

}  // namespace game
